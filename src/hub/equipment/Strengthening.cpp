#include "hub/equipment/Strengthening.h"

#include <algorithm>

#include "config/tables/GeneralTables.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

namespace Strengthening {

int rollGain(engine::RandomStream& random) {
    constexpr int kDraws = 1000;
    const auto wins = [&](CommonId chance) {
        return random.range(0, kDraws) <= int(CfgCommon::number(chance) * kDraws);
    };
    if (wins(CommonId::StrengthenThreeCriticalHit))
        return 3;
    return wins(CommonId::StrengthenTwoCriticalHit) ? 2 : 1;
}

void strengthen(EquipPartType part, int gain) {
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    const auto price = goods.strengthenPrice(part).value();
    ObjectExtension::deleteItemResource(price.gold);
    ObjectExtension::deleteItemResource(price.scrolls);

    const int topLevel = CfgEquipmentEnhance::rows().back().enhanceLevel;
    goods.setStrengthenLv(part, std::min(topLevel, goods.getStrengthenLv(part) + gain));
    goods.countDeed(TaskType::StrengthenEquip);
}

}  // namespace Strengthening
