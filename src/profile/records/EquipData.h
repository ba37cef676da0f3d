#pragma once

#include "config/tables/EquipmentTables.h"
#include "profile/records/ItemData.h"

/// One piece of equipment. It is a value: the bag knows its own copy by the guid.
struct EquipData : ItemData {
    /// A blank, for a saved piece to be read into.
    EquipData() : ItemData(0, 1, ItemType::Equip) {}
    /// A new piece of that CfgEquipments row, with a guid of its own and its extra attributes rolled. Not yet in the
    /// bag.
    explicit EquipData(int itemId);

    /// Throws `ConfigError` if there is no such row. Every piece that the bag hands out has one.
    const CfgEquipments& cfgEquipments() const;
    EquipPartType part() const { return EquipPartType(cfgEquipments().part); }
    EquipmentQuality quality() const { return EquipmentQuality(cfgEquipments().quality); }

    /// Sets `fightPower` to that of the worn set with this piece in its part; of the piece alone if that part is bare.
    void calculationFightPower();

    void describe(engine::Fields& fields);

    std::int64_t guid = 0;
    bool isWear = false;
    std::vector<int> extraAttrIDs;  ///< CfgEquipmentAddition ids: two for Epic, three for Legend, four for Divine.
    int fightPower = 0;

private:
    void grenExtraAttr();
    /// The groups of CfgEquipmentAddition, in table order.
    static std::vector<int> grenEquipmentAddition();
    /// One of the rows, by weight; null if none has any.
    static const CfgEquipmentAddition* grenEquipmentAddition(const std::vector<const CfgEquipmentAddition*>& rows);

    mutable const CfgEquipments* row = nullptr;
};

/// Sorts the strongest piece first, by the `fightPower` last worked out.
struct EquipDataCompare {
    static int Compare(const EquipData& x, const EquipData& y) {
        return (x.fightPower < y.fightPower) - (x.fightPower > y.fightPower);
    }
    bool operator()(const EquipData& x, const EquipData& y) const { return Compare(x, y) < 0; }
};
