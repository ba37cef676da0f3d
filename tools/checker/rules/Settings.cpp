// The general settings, the list of sounds and the first scene's switches are as the code takes them to be.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/LevelTables.h"
#include "core/audio/SoundId.h"
#include "level/skills/Ability.h"
#include "profile/MyGameMgr.h"

namespace checker {
namespace {

constexpr float kUltimateCost = 100;
constexpr float kSteepestStrengthening = 1.2f;
constexpr float kIdleSeconds = 12 * 60 * 60;
/// The settlement finds the price of a run by this text.
constexpr const char* kEnergyRowText = "闯关扣除体力";

void checkCommon(Report& report) {
    using enum CommonId;
    const auto value = [](CommonId id) { return CfgCommon::number(id); };
    const auto require = [&](CommonId id, bool holds, std::string_view what) {
        report.require(holds, placeOf(CfgCommon::byId(int(id))), "{}", what);
    };
    requireIdsInOrder<CfgCommon>(report);
    require(UltimateFullCharge, value(UltimateFullCharge) <= kUltimateCost, "the ultimate would not empty its meter");
    require(ConsumePower, value(ConsumePower) == std::trunc(value(ConsumePower)), "energy comes in whole points");
    for (const CfgCommon& row : CfgCommon::rows())
        report.require((row.content == kEnergyRowText) == (CommonId(row.id) == ConsumePower), placeOf(row),
                       "row 7, and no other, has the content {}", kEnergyRowText);
    require(StrengthenAdd, value(StrengthenAdd) > 1 && value(StrengthenAdd) < kSteepestStrengthening,
            "must be a factor a little above 1");
    require(IdleRewardCapSeconds, value(IdleRewardCapSeconds) == kIdleSeconds, "must be 12 hours, in seconds");
    require(AdTimeUp, value(AdTimeUp) >= value(Look_AD_CD_ID), "the longest wait is below the first");
    require(SkillBaseWeight, value(SkillBaseWeight) > (Ability::kTopLevel - 2) * value(SkillWeightPerLevel),
            "a skill would lose all its weight before its top level");
}

void checkSounds(Report& report) {
    requireIdsInOrder<CfgSound>(report);
    report.require(CfgSound::find(int(SoundId::BombThrow)), placeOf<CfgSound>(), "the code plays ids up to {}",
                   int(SoundId::BombThrow));
}

void checkSwitches(Report& report) {
    const Specimen scene("Scenes/Start");
    const std::vector<MyGameMgr*> managers = scene.root().getAllBelow<MyGameMgr>();
    if (!report.require(managers.size() == 1, scene.placeOf(scene.root()), "needs one MyGameMgr"))
        return;
    const MyGameMgr& game = *managers.front();
    const std::string place = scene.placeOf(game.node());
    report.require(game.imposechapter > CfgLevel::rows().back().chapter_id, place, "imposechapter closes a chapter");
    report.require(game.isguide && game.unityMode && game.releaseMode && !game.isFly, place,
                   "the game ships with isguide, unityMode and releaseMode on, and isFly off");
}

}  // namespace

void checkSettings(Report& report) {
    checkCommon(report);
    checkSounds(report);
    checkSwitches(report);
}

}  // namespace checker
