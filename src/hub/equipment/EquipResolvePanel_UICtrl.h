#pragma once

#include <vector>

#include "core/ui/UIBaseCtrl.h"
#include "engine/scene/Node.h"
#include "profile/records/EquipData.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine
class EquipQualityItem;
class RisingNotice;

/// The popup that turns pieces of the bag into strengthen scrolls of their parts.
class EquipResolvePanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;
    void UpdatePanelData() override;

    /// The ticked pieces, in the order of the list.
    std::vector<EquipData> getSelectedEquipData() const;
    std::vector<EquipmentQuality> getChooseEquipQualities() const;

private:
    void onCreate() override;
    void onStart() override;

    void showBagEquips();
    void refreshResolveItems();
    void onChooseEquipQualityChange(EquipmentQuality equipmentQuality, bool isChoose);
    void onResolveClick();

    engine::Ref<engine::Button> coloseBtn, resolveBtn;
    engine::Ref<engine::ScrollView> equipBagsScroll;
    engine::Ref<engine::Node> equipBags, emptyBagHint, emptyPreviewHint;
    engine::Ref<engine::Node> qualityBoxes;  ///< Holds an `EquipQualityItem` for each quality, from the lowest.
    engine::Ref<engine::Node> canGetRewardItems, getItems;  ///< Each holds six cells: the preview, and the result.
    engine::Ref<RisingNotice> rewardsPanel;
};
