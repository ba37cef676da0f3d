#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/records/ItemData.h"
#include "profile/records/TaskData.h"

/// A chest on the activity bar. It sparkles and shakes from when its points are reached until it is claimed.
class TaskProgreesItem : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// Makes it this chest.
    void showInfo(const ActivityChest& shown);
    /// Shows whether it is out of reach, can be claimed, or has been.
    void checkRewardCanReceive();

private:
    void onCreate() override { iconPosion = icon->node().localPosition(); }
    void onStart() override { itemButton->clicked.connect(this, &TaskProgreesItem::onItemButton); }
    void onDisable() override { shake.kill(); }

    TaskStatus status() const;
    void showRewardCanReceive();
    void stopTweener();
    void onItemButton();
    void receiveCommoActivities();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Node> isGet;  ///< The mark of a claimed chest.
    engine::Ref<engine::Text> num;
    engine::Ref<engine::Button> itemButton;
    engine::Ref<engine::Node> PaSys;  ///< The sparkle.

    ActivityChest chest = kActivityChests.front();
    ItemData itemData;
    engine::Tween shake;
    engine::Vec3 iconPosion{0};  ///< Where the icon rests.
};
