#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/scene/Node.h"
#include "profile/records/EquipData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class EquipGrid;
class EquipIntensifyInfo;

/// The popup of one piece: its attributes, and a button that strengthens it if it is worn, or else wears it.
/// Whoever opens it fills it.
class EquipStrengthenPanel_UICtrl : public UIBaseCtrl {
public:
    /// For the piece that is worn on the part; there has to be one.
    void showEquipInfo(EquipPartType part);
    void showBagEquipInfo(const EquipData& piece);

private:
    void onCreate() override;
    void onStart() override;
    EquipPartType equipPartType() const;
    const EquipData& equipData() const;

    void showAttributes();
    void showBaseLines();
    void showExtraLines();
    void showConsume();
    void showStrenghtenEffect();

    void UpdateMoney(int money, int jewel, int power);
    void onStrengthClick();
    /// Opens the way to more of whatever is lacking.
    bool checkPrice(const ItemData& gold, const ItemData& scrolls);
    void onexchangeBtnClick();

    engine::Ref<EquipGrid> targetEquipGrid;
    engine::Ref<engine::Image> qualityBg, qualityImg;
    engine::Ref<engine::Text> nameTxt, rankTxt, baseAtt1, baseAtt2;
    engine::Ref<engine::Node> extraAttr, items;  ///< The blocks of the extra attributes and of the price.
    engine::Ref<EquipIntensifyInfo> intensifyInfo;
    engine::Ref<engine::Button> closeBtn, strengthenBtn, exchangeBtn;
};

/// The same for a worn piece without extra attributes.
class EquipStrengthenShortPanel_UICtrl : public EquipStrengthenPanel_UICtrl {};

/// The same for a piece of the bag.
class EquipBagTipsPanel_UICtrl : public EquipStrengthenPanel_UICtrl {};
