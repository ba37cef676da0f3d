/*
 * Fills a popup with four totals each time it is enabled. Attack and life come ready from
 * `DamageManager`, while the two critical values are summed here from the worn equipment, the
 * talents and the hero's table row. Each of these three sources answers in percent, and the same
 * `iscs` flag is handed down to all of them.
 */
#include "hub/equipment/EquipDetailsPanel_UICtrl.h"

#include <cmath>

#include <fmt/format.h>

#include "config/Saturated.h"
#include "config/tables/CreatureTables.h"
#include "core/log/Debugger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/BuffData.h"
#include "profile/DamageManager.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr float kPercent = 100;
// An extra attribute comes in five strengths, whose buff ids follow one another.
constexpr int kFirstCritRateBuff = 454, kFirstCritDamageBuff = 504, kStrengths = 5;

}  // namespace

void EquipDetailsPanel_UICtrl::describe(Fields& fields) {
    fields("maskbtn", maskbtn)("arr", arr)("life", life)("cs", cs)("csdam", csdam);
}

void EquipDetailsPanel_UICtrl::onStart() {
    maskbtn->clicked.connect(this, &EquipDetailsPanel_UICtrl::CloseWidthNotPlayAudio);
}

void EquipDetailsPanel_UICtrl::onEnable() {
    arr->setText(GoodsCenterManager::ItemConvert(Saturated::truncated(DamageManager::CalTotalAttack())));
    life->setText(GoodsCenterManager::ItemConvert(Saturated::truncated(DamageManager::CalTotalLife())));
    // The sum is rounded only here, for display, with halves going up: 12.5 shows as "13%".
    cs->setText(fmt::format("{}%", std::lround(GetAllInfo(true))));
    csdam->setText(fmt::format("{}%", std::lround(GetAllInfo(false))));
}

float EquipDetailsPanel_UICtrl::GetAllInfo(bool iscs) {
    float sum = 0;
    int terms = 0;
    for (const auto term : {GetEquipInfo, GetTalentInfo, GetRoleInfo}) {
        sum += term(iscs);
        Debugger::Log("allnum{}: {}", ++terms, sum);
    }
    return sum;
}

float EquipDetailsPanel_UICtrl::GetEquipInfo(bool iscs) {
    const std::vector<int> buffIds = GoodsCenterManager::Instance().getWearEquipAllAttr().buffIds;
    Debugger::Log("equipAllAttr.buffIds.Count: {}", buffIds.size());
    if (buffIds.empty())
        Debugger::Log("无附加属性");

    // The rate counts ids 454 to 458 and the damage 504 to 508. Ids outside the chosen run add
    // nothing.
    const int first = iscs ? kFirstCritRateBuff : kFirstCritDamageBuff;
    float sum = 0;
    for (const int id : buffIds)
        if (id >= first && id < first + kStrengths)
            sum += BuffData(id).effectValue;
    // Effect values are fractions, so a sum of 0.05 becomes 5 percent.
    return sum * kPercent;
}

float EquipDetailsPanel_UICtrl::GetTalentInfo(bool iscs) {
    // Talents raise the rate only, so the damage gets 0 from them.
    return iscs ? MyGameMgr::Instance().talentUpItem.crit * kPercent : 0;
}

float EquipDetailsPanel_UICtrl::GetRoleInfo(bool iscs) {
    const std::string& fighter = MyGameMgr::Instance().Fightrolename;
    Debugger::Log("Fightrolename: {}", fighter);
    const CfgCharacters* row = CfgCharacters::find(&CfgCharacters::show_model, fighter);
    // A fighter without a row adds 0, and the other two sources still count.
    return row ? (iscs ? row->critical : row->cri_dmg) * kPercent : 0;
}
