#pragma once

#include <array>

/// Which table an item's id belongs to; the sign-in's `rewardtype` holds its number.
enum class ItemType { Null, Item, Role, Equip };

/// The ids of CfgItems. They mix freely with the numbers in the tables.
struct ItemId {
    enum : int {
        Null,
        Gold,
        Diamond,
        WeaponScroll,
        HatScroll,
        ClothesScroll,
        GloveScroll,
        ShoesScroll,
        RingScroll,
        TalentBook,
        EquipBoxKey,
        StrengthenBoxKey,
        BookBoxKey,
        TufkaPiece,
        CatPiece,
    };

    static constexpr std::array<int, 6> kScrolls = {WeaponScroll, HatScroll,   ClothesScroll,
                                                    GloveScroll,  ShoesScroll, RingScroll};
};
