#pragma once

#include "engine/scene/Node.h"
#include "profile/records/EquipData.h"

/// The check box of one quality in the resolve popup. A click flips it and announces `ChooseEquipQualityChange`.
class EquipQualityItem : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("choose", choose); }

    /// The three lowest qualities start ticked.
    void initData(EquipmentQuality value);
    /// Takes that tick if it has that quality.
    void setChooseStatus(EquipmentQuality value, bool isChoose);

    EquipmentQuality equipmentQuality() const { return quality; }
    bool isChoose() const { return choose->active(); }

private:
    void onStart() override;
    void onCheckBoxClick();

    engine::Ref<engine::Node> choose;
    EquipmentQuality quality = EquipmentQuality::Null;
};
