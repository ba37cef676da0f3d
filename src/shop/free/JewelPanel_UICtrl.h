#pragma once

#include "shop/free/FreeCurrencyPanel.h"

/// Diamonds for a video.
class JewelPanel_UICtrl : public FreeCurrencyPanel {
public:
    JewelPanel_UICtrl() : FreeCurrencyPanel(kFreeDiamonds) {}
};
