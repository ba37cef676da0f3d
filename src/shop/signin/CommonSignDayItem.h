#pragma once

#include "engine/ui/Text.h"
#include "shop/signin/SignItem.h"

/// One of the sign-in's seven days: its reward, and whether that is claimed, next or still to come.
class CommonSignDayItem : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void showItemInfo(const ItemData& reward);
    /// `day` is this cell's, from 1; `claimedDays` counts those of its week.
    void setSignStatue(int claimedDays, int day);

private:
    engine::Ref<engine::Node> itemBgOtherDay, itemBgCurrentDay;
    engine::Ref<SignItem> signItem;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Node> getMask, getImg;  ///< The cover and the mark of a claimed day.
};
