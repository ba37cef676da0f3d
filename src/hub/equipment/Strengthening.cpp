/*
 * Rolls how many levels a strengthening gains, tells whether that raises the part at all, and
 * carries it out. The caller keeps the rolled gain and passes the same number to isWorthPaying and
 * then to strengthen, which share one capped level calculation.
 */
#include "hub/equipment/Strengthening.h"

#include <algorithm>

#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

namespace Strengthening {

namespace {

/// Never above the top level; below the part's own if the table's last row is not its top.
int levelAfter(EquipPartType part, int gain) {
    const int topLevel = CfgEquipmentEnhance::rows().back().enhanceLevel;
    // With a top level of 50, a part at 49 that gains 3 ends at 50, not 52.
    return std::min(topLevel, GoodsCenterManager::Instance().getStrengthenLv(part) + gain);
}

}  // namespace

// The chance of 3 is drawn first; a second, separate draw for 2 happens only if that fails. A
// chance of 0.2 becomes a limit of 200 out of 1000, so a draw of 150 wins.
int rollGain(engine::RandomStream& random) {
    constexpr int kDraws = 1000;
    const auto wins = [&](CommonId chance) {
        return random.range(0, kDraws) <= Saturated::truncated(CfgCommon::number(chance) * kDraws);
    };
    if (wins(CommonId::StrengthenThreeCriticalHit))
        return 3;
    return wins(CommonId::StrengthenTwoCriticalHit) ? 2 : 1;
}

bool isWorthPaying(EquipPartType part, int gain) {
    // The levels really gained after the cap: 1 for a part at 49 of 50 that rolled 3, and 0 at 50.
    // The shared check gets them as the count of an item without an id.
    const int levels = levelAfter(part, gain) - GoodsCenterManager::Instance().getStrengthenLv(part);
    return ObjectExtension::isWorthPaying({ItemData(ItemId::Null, levels, ItemType::Null)});
}

void strengthen(EquipPartType part, int gain) {
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    // Price and target level are both fixed before anything changes. One price is paid whatever
    // the gain, and a part without a price throws here, before payment.
    const auto price = goods.strengthenPrice(part).value();
    const int level = levelAfter(part, gain);
    ObjectExtension::deleteItemResource(price.gold);
    ObjectExtension::deleteItemResource(price.scrolls);

    goods.setStrengthenLv(part, level);
    goods.countDeed(TaskType::StrengthenEquip);
}

}  // namespace Strengthening
