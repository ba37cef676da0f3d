#pragma once

#include "config/ItemId.h"
#include "engine/content/Fields.h"

struct CfgCharacters;
struct CfgItems;

/// One stack in the bag, or one line of a reward. Equipment and characters are listed and shown through this part of
/// their records.
struct ItemData {
    ItemData() = default;
    explicit ItemData(int itemId, int itemCount = 1, ItemType itemType = ItemType::Item)
        : itemId(itemId), itemCount(itemCount), itemType(itemType) {}

    /// The row of this id, or null.
    const ::CfgItems* CfgItems() const;
    /// Of a piece of equipment or a character, which cells show in place of a count.
    std::optional<std::string> properName() const;

    void describe(engine::Fields& fields) { fields("itemId", itemId)("itemCount", itemCount)("itemType", itemType); }

    int itemId = ItemId::Null;
    int itemCount = 1;  ///< A signed change when it is handed to the bag.
    ItemType itemType = ItemType::Item;
};

/// A character as a reward.
struct RoleData : ItemData {
    explicit RoleData(int itemId = 0, int itemCount = 1) : ItemData(itemId, itemCount, ItemType::Role) {}

    /// The row of this id, or null.
    const CfgCharacters* cfgCharacters() const;
};

/// The kind's name, for the log.
std::string_view nameOf(ItemType type);
