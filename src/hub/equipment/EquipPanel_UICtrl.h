#pragma once

#include <vector>

#include "core/ui/UIBaseCtrl.h"
#include "engine/scene/Node.h"
#include "profile/records/EquipData.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine
class EquipGrid;
class RisingNotice;
class RoleView;

/// The equipment page: the hero between the six worn slots, the fight power, and the bag.
class EquipPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;
    void UpdatePanelData() override;

    /// Whether one-key wear would change what is worn on that part.
    static bool canShowEquipRedpoint(EquipPartType part);
    /// Refreshes the page, and floats the change of fight power if there is one.
    void noticeEquipChange(int fightPowerOld);
    void clearAnimation() { showing.kill(); }

private:
    void onCreate() override;
    void onStart() override;
    void listen();

    void showEquipBagItems();
    void showWearEquips();
    void showSlot(EquipPartType part);
    void showFightPower();
    void playShowing();
    void checkExchangeEquipRedpoint();
    void UpdateRedpoint();

    void onEquipStrengthenSuccess(EquipPartType part);
    void UpdateMoney(int money, int jewel, int power);
    void onAllExchangeClick();

    engine::Ref<RoleView> roleView;
    std::vector<engine::Ref<EquipGrid>> slots;  ///< In the order of `kEquipParts`.
    engine::Ref<engine::Node> fightpower, exchangeRedPoint, equipBags, emptyBagHint;
    engine::Ref<engine::Text> fightPowerTxt, noticeTxt;
    engine::Ref<engine::Button> resolveBtn, allExchangeBtn, detailsbtn;
    engine::Ref<engine::ScrollView> equipbagScroll;
    engine::Ref<RisingNotice> notice;

    engine::Tween showing;
};
