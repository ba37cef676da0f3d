#pragma once

#include "core/ui/UIBaseCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/records/ItemData.h"

struct CfgCheckIn;

/// The sign-in: one claim a day moves through a week of rewards. The first week has rewards of its own, and a missed
/// day costs nothing.
class SevenDaySignPanel_UICtrl : public UIBaseCtrl {
public:
    void describe(engine::Fields& fields) override;
    void UpdatePanelData() override;

private:
    void onStart() override;
    void onReOverDayfresh() { UpdatePanelData(); }

    /// Shows the week of today's claim, be it made or still open.
    void showInfo(bool isSignToday);
    /// Of the week on show, from 1. Throws `MissingRow` if the table lacks that day.
    ItemData getRewardByDay(int day) const;
    void onGetReward();

    engine::Ref<engine::Node> days;  ///< Holds the seven cells, in order.
    engine::Ref<engine::Button> btnClose, getReward;
    engine::Ref<engine::Text> signText;

    std::vector<const CfgCheckIn*> rewardsInfo;  ///< The week on show.
};
