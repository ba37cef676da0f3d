#include "profile/records/ItemData.h"

#include "config/tables/CreatureTables.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/GeneralTables.h"

const CfgItems* ItemData::CfgItems() const {
    return ::CfgItems::find(itemId);
}

std::optional<std::string> ItemData::properName() const {
    switch (itemType) {
        case ItemType::Equip: return CfgEquipments::byId(itemId).name;
        case ItemType::Role: return CfgCharacters::byId(itemId).name;
        default: return std::nullopt;
    }
}

const CfgCharacters* RoleData::cfgCharacters() const {
    return CfgCharacters::find(itemId);
}

std::string_view nameOf(ItemType type) {
    static constexpr std::array kNames = {"Null", "Item", "Role", "Equip"};
    return std::size_t(type) < kNames.size() ? kNames[std::size_t(type)] : "?";
}
