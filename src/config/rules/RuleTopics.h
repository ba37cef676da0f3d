#pragma once

#include "config/rules/FaultReport.h"

// The rules by topic, one file each; TableRules.cpp puts them in their stages.

// That the tables can be read together at all.
void checkNamedRows(FaultReport& report);
void checkIdsInOrder(FaultReport& report);
/// Every value column within the bound that its declaration gives (ColumnRules.cpp).
void checkValueRanges(FaultReport& report);

// What their values have to be for the game to work as it should.
void checkCommonRules(FaultReport& report);
void checkEquipmentRules(FaultReport& report);
void checkGrowthRules(FaultReport& report);
void checkRewardRules(FaultReport& report);
void checkMonsterRules(FaultReport& report);
/// Every sweep finds the warning for its angle on the model of each monster that learns it (WarningRules.cpp).
void checkSweepWarnings(FaultReport& report);
void checkLevelRules(FaultReport& report);
/// Each place that the map nodes' rows call a level is built as that level (MapRules.cpp).
void checkMapPlaces(FaultReport& report);
void checkAbilityRules(FaultReport& report);
void checkBuffRules(FaultReport& report);
void checkTutorialRules(FaultReport& report);
/// Every file that a cell names is there (NamedFiles.cpp).
void checkNamedFiles(FaultReport& report);

// How the shipped campaign is laid out, beyond that: the checker holds the content to it, but the small worlds of a
// test need not follow it, and the game runs without it.
void checkEquipmentDesign(FaultReport& report);
void checkGrowthDesign(FaultReport& report);
void checkRewardDesign(FaultReport& report);
void checkMonsterDesign(FaultReport& report);
void checkSkillDesign(FaultReport& report);
void checkLevelDesign(FaultReport& report);
void checkAbilityDesign(FaultReport& report);
void checkBuffDesign(FaultReport& report);
