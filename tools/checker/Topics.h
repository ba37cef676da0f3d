#pragma once

#include "checker/Advice.h"
#include "config/rules/FaultReport.h"

/// The checker's own rules, by topic: what the tables make of templates, scenes, pictures and the game's formulas. The
/// rules that read the tables alone are the game's (config/rules/TableRules.h), and run first. To add a topic, write a
/// file in rules/, declare it here and list it below.
namespace checker {

using Report = FaultReport;

void checkFiles(Report& report);
void checkTemplates(Report& report);
void checkTables(Report& report);
void checkSettings(Report& report);
void checkGlyphs(Report& report);
void checkEquipment(Report& report);
void checkTutorial(Report& report);
void checkMonsters(Report& report);
void checkLevels(Report& report);
void checkMaps(Report& report);
void checkAbilities(Report& report);
void checkBuffs(Report& report);
void checkScreens(Report& report);

/// The topic of advice, which runs after the faults' and only on what they found sound.
inline constexpr const char* kAdviceTopic = "advice";
/// What plays but takes long: the fights of each level against its toughest monster, and skills that hold a monster
/// for minutes. A fault that it meets is told in `report`.
void adviseOnPlay(Report& report, Advice& advice);

struct Topic {
    const char* name;
    void (*check)(Report&);
};

inline constexpr Topic kTopics[] = {
    {"files", checkFiles},         {"templates", checkTemplates}, {"tables", checkTables},
    {"settings", checkSettings},   {"glyphs", checkGlyphs},       {"equipment", checkEquipment},
    {"monsters", checkMonsters},   {"levels", checkLevels},       {"maps", checkMaps},
    {"abilities", checkAbilities}, {"buffs", checkBuffs},         {"screens", checkScreens},
    {"tutorial", checkTutorial},
};

}  // namespace checker
