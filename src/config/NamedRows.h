#pragma once

#include <array>

#include "config/CommonId.h"

// The rows that the code reads by their ids, besides those that CommonId, SoundId, GuideStage and ItemId name. The
// tables have to have each of them, which the start check makes sure of.

/// A chest on the activity bar: the CfgCommon row that names its item, and the points that open it.
struct ActivityChest {
    CommonId id;
    int points;
};
inline constexpr std::array<ActivityChest, 3> kActivityChests = {
    {{CommonId::Activity50, 50}, {CommonId::Activity100, 100}, {CommonId::Activity150, 150}}};

namespace NamedRows {

/// The hero: his row of CfgCharacters, and the `show_model` that the profile knows him by.
inline constexpr int kHero = 1;
inline constexpr const char* kHeroName = "roletufka";

/// The talent that lets a run start with a skill pick; the talent page shows it without numbers.
inline constexpr int kStartSkillTalent = 5;

/// The settlement's test mode hands out pieces of CfgEquipments with ids from 1 up to this one.
inline constexpr int kLastTestPiece = 60;

/// The row of CfgMonsters whose range keeps the crowd off the hero.
inline constexpr int kCrowdKeeper = 1;

/// The rows of CfgMonsters that fight as bare-hand monkeys.
inline constexpr std::array kBareHandMonkeys = {1, 18, 21, 25, 32};

/// The tutorial's first fight, in CfgLevel.
inline constexpr int kFirstLevel = 1;

/// The missiles of CfgMissile whose speed the archers' arrows and the monkeys' bombs fly at.
inline constexpr int kArrowMissile = 1, kBombMissile = 2;

/// The hero's ultimate, in CfgAceSkill.
inline constexpr int kUltimate = 1;

/// The hero's combo, in CfgSkillMelee: the sound of each of its four blows.
inline constexpr int kHeroBlows = 4;

}  // namespace NamedRows
