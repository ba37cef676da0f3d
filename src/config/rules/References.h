#pragma once

#include "config/rules/FaultReport.h"

/// Every cell that names a row of a table, or of its own, names one that is there. Without this, the game meets a
/// miss wherever the row is first read, and could grant and save an id that no table has. Each miss is told at its
/// cell: `GameConfig/CfgLevel.csv: id 2, column "monster_list": names 777, which GameConfig/CfgMonsterPool.csv does
/// not have`.
void checkReferences(FaultReport& report);

/// The same for the rows of a chapter, such as its awards or its shop chest, which have to be for one that the campaign
/// has. Only the checker holds the content to this.
void checkCampaignReferences(FaultReport& report);
