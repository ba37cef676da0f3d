#include "profile/records/ItemData.h"

#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"

const CfgItems* ItemData::CfgItems() const {
    return ::CfgItems::find(itemId);
}

const CfgCharacters* RoleData::cfgCharacters() const {
    return CfgCharacters::find(itemId);
}

std::string_view nameOf(ItemType type) {
    static constexpr std::array kNames = {"Null", "Item", "Role", "Equip"};
    return std::size_t(type) < kNames.size() ? kNames[std::size_t(type)] : "?";
}
