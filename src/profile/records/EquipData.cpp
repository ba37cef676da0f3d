#include "profile/records/EquipData.h"

#include <algorithm>

#include "profile/DamageManager.h"
#include "profile/goods/GoodsCenterManager.h"
#include "profile/goods/TimeSeed.h"

using namespace engine;

EquipData::EquipData(int itemId) : ItemData(itemId, 1, ItemType::Equip) {
    guid = GoodsCenterManager::Instance().freshGuid();
    grenExtraAttr();
}

const CfgEquipments& EquipData::cfgEquipments() const {
    if (!row || row->id != itemId)
        row = &CfgEquipments::byId(itemId);
    return *row;
}

void EquipData::calculationFightPower() {
    fightPower = DamageManager::getOneEquipADDFightPower(*this);
}

void EquipData::describe(Fields& fields) {
    ItemData::describe(fields);
    fields("guid", guid)("isWear", isWear)("extraAttrIDs", extraAttrIDs)("fightPower", fightPower);
}

void EquipData::grenExtraAttr() {
    if (quality() < EquipmentQuality::Epic || quality() > EquipmentQuality::Divine)
        return;
    const std::vector<int> groups = grenEquipmentAddition();
    const int count = groups.empty() ? 0 : int(quality()) - 2;
    RandomStream random = timeSeededRandom();
    for (int i = 0; i < count; ++i) {
        const int group = groups[random.range(0, int(groups.size()))];
        const auto rows = CfgEquipmentAddition::where([&](const auto& addition) { return addition.group == group; });
        if (const CfgEquipmentAddition* addition = grenEquipmentAddition(rows))
            extraAttrIDs.push_back(addition->id);
    }
}

std::vector<int> EquipData::grenEquipmentAddition() {
    std::vector<int> groups;
    for (const CfgEquipmentAddition& addition : CfgEquipmentAddition::rows())
        if (std::ranges::find(groups, addition.group) == groups.end())
            groups.push_back(addition.group);
    return groups;
}

const CfgEquipmentAddition* EquipData::grenEquipmentAddition(const std::vector<const CfgEquipmentAddition*>& rows) {
    std::int64_t total = 0;  // weights as large as an int add up past it
    for (const CfgEquipmentAddition* addition : rows)
        total += addition->weight;
    std::int64_t draw = timeSeededRandom().below(total);
    for (const CfgEquipmentAddition* addition : rows)
        if ((draw -= addition->weight) < 0)
            return addition;
    return nullptr;
}
