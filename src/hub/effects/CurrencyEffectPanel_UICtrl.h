#pragma once

#include "core/ui/UIBaseCtrl.h"

/// Decorates a grant that has been made: icons burst out, hang for a moment and fly into the top bar's counter. Then
/// the panel closes itself. Showing it is all that a caller does.
class CurrencyEffectPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;
    void UpdatePanelData() override;

protected:
    explicit CurrencyEffectPanel_UICtrl(const char* counterIconPath) : counterIconPath(counterIconPath) {}

private:
    void onCreate() override;

    void initUI();
    void InitPos();
    engine::Routine play();
    /// The burst of one icon, and its flight.
    void addAniMation(engine::Node& icon, engine::Vec3 originalPos);
    engine::Tween addAniMation2(engine::Node& icon);
    void sparkle();
    void finish();

    const char* counterIconPath;
    engine::Ref<engine::Node> startCurrencyTarget, endCurrencyTarget;
    engine::Ref<engine::Node> currencyItems;  ///< Its children are the icons, at the places that they burst to.
    std::vector<engine::Vec3> currencyItemsOriginalPos;
    std::vector<engine::Ref<engine::Node>> flyEffs;
};

class GoldEffectPanel_UICtrl : public CurrencyEffectPanel_UICtrl {
public:
    GoldEffectPanel_UICtrl() : CurrencyEffectPanel_UICtrl("TopPanel/UserInfo/Money/MoneyIcon") {}
};

class DiamondEffectPanel_UICtrl : public CurrencyEffectPanel_UICtrl {
public:
    DiamondEffectPanel_UICtrl() : CurrencyEffectPanel_UICtrl("TopPanel/UserInfo/Jewel/JewelIcon") {}
};

class PowerEffectPanel_UICtrl : public CurrencyEffectPanel_UICtrl {
public:
    PowerEffectPanel_UICtrl() : CurrencyEffectPanel_UICtrl("TopPanel/UserInfo/Power/PowerIcon") {}
};
