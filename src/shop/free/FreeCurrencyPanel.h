#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/FreeCurrency.h"

/// A popup that gives gold or diamonds for a video, from the same allowance as the shop.
class FreeCurrencyPanel : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;
    void UpdatePanelData() override;

protected:
    explicit FreeCurrencyPanel(const FreeCurrency& currency) : currency(currency) {}

    /// The chapter whose amount is paid.
    virtual int chapter() const { return MyGameMgr::Instance().presentchapter; }
    virtual void onGranted() {}

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void startTimerForCheck();
    void OnHide();
    void OnFree();
    void grant();

    const FreeCurrency& currency;
    const CfgShopChest* shopChest = nullptr;
    engine::Ref<engine::Button> btnclose, freebtn;
    engine::Ref<engine::Text> numtext, freetext, cdTime;
};
