#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The skills that each kind of monster learns, by their ids in the tables of skills (CfgSkillList cuts the ids into
// the ranges of the tables). The monsters' code learns them by these ids, whatever the monster's row in CfgMonsters
// lists, so the tables have to have each of them for each kind that CfgMonsters has, which the start check makes sure
// of.
namespace MonsterSkills {

// Monkeys
inline constexpr int kMonkeyFist = 5, kMonkeySpearSwing = 6, kMonkeySpearDash = 101, kMonkeyBomb = 300;
// Wolves
inline constexpr int kWolfHandAxeDash = 100, kWolfHandAxeBurst = 350;
inline constexpr int kWolfLongAxeSweep = 205, kWolfLongAxeWhirl = 452;
inline constexpr int kWolfSwordSwing = 7, kWolfSwordSweep = 201;
// Foxes
inline constexpr int kFoxArcherFan = 400, kFoxArcherBurst = 352, kFoxMageRain = 550;
// Pigs
inline constexpr int kPigClubSweep = 203, kPigClubDash = 104;
inline constexpr int kPigStaffSlam = 151, kPigStaffWhirl = 451, kPigStaffBurst = 351;
// Rhinos
inline constexpr int kRhinoSlam = 152, kRhinoDash = 103, kRhinoSweep = 206, kRhinoWave = 251;
// Bears
inline constexpr int kBearFighterSweep = 207, kBearFighterDash = 106;
inline constexpr int kBearSweep = 204, kBearDash = 105, kBearRain = 551;
// Tigers
inline constexpr int kTigerSlam = 150, kTigerWave = 250, kTigerWhirl = 450;

/// What one kind of monster learns, all together: a monster whose row in CfgMonsters lists one of them is of this kind,
/// and learns the others too.
struct Kit {
    std::string_view kind;
    std::array<int, 3> skills;  ///< 0 for none
};
inline constexpr Kit kKits[] = {
    {"the bare-hand monkey", {kMonkeyFist}},
    {"the spear monkey", {kMonkeySpearSwing, kMonkeySpearDash}},
    {"the bomb monkey", {kMonkeyBomb}},
    {"the hand-axe wolf", {kWolfHandAxeDash, kWolfHandAxeBurst}},
    {"the long-axe wolf", {kWolfLongAxeSweep, kWolfLongAxeWhirl}},
    {"the sword wolf", {kWolfSwordSwing, kWolfSwordSweep}},
    {"the archer fox", {kFoxArcherFan, kFoxArcherBurst}},
    {"the fox mage", {kFoxMageRain}},
    {"the club pig", {kPigClubSweep, kPigClubDash}},
    {"the staff pig", {kPigStaffSlam, kPigStaffWhirl, kPigStaffBurst}},
    {"the hammer rhino", {kRhinoSlam, kRhinoDash}},
    {"the axe rhino", {kRhinoSweep, kRhinoWave}},
    {"the fighter bear", {kBearFighterSweep, kBearFighterDash}},
    {"the bear leader", {kBearSweep, kBearDash, kBearRain}},
    {"the tiger", {kTigerSlam, kTigerWave, kTigerWhirl}},
};

/// Whether a monster whose row in CfgMonsters lists the skills `listed` is of the kit's kind.
inline bool isOfKind(const auto& listed, const Kit& kit) {
    return std::ranges::any_of(listed, [&](int id) { return id != 0 && std::ranges::count(kit.skills, id) > 0; });
}

}  // namespace MonsterSkills
