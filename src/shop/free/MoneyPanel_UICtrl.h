#pragma once

#include "shop/free/FreeCurrencyPanel.h"

/// Gold for a video. Outside the hub it pays the first chapter's amount.
class MoneyPanel_UICtrl : public FreeCurrencyPanel {
public:
    MoneyPanel_UICtrl() : FreeCurrencyPanel(kFreeGold) {}

private:
    int chapter() const override;
    void onGranted() override;
};
