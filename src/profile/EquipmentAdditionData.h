#pragma once

#include "config/tables/EquipmentTables.h"
#include "profile/BuffData.h"

/// An extra attribute of a piece of equipment: its buff, that buff's value, and its name as `desc`.
class EquipmentAdditionData : public BuffData {
public:
    /// Throws `ConfigError` if CfgEquipmentAddition has no such row.
    explicit EquipmentAdditionData(int equipmentAdditionId) : row(&CfgEquipmentAddition::byId(equipmentAdditionId)) {
        setBuffId(row->buff);
        desc = row->name;
    }

    int equipmentAdditionId() const { return row->id; }
    const CfgEquipmentAddition& cfgEquipmentAddition() const { return *row; }

private:
    const CfgEquipmentAddition* row;
};
