// What flies across the HUD: the labels, and the tips for picked-up equipment.

#include "config/tables/EquipmentTables.h"
#include "core/Util.h"
#include "core/audio/SoundManage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelManger.h"
#include "level/hud/FightPanel_UICtrl.h"
#include "profile/ObjectExtension.h"

using namespace engine;

namespace {

constexpr float kLabelY = 436;
constexpr float kLabelInSeconds = 0.025f, kLabelHoldSeconds = 0.8f, kLabelOutSeconds = 0.1f;

constexpr int kTipRows = 4;
constexpr float kTopTipY = kScreenSize.y / 2.5f, kTipRowHeight = 160, kTipFall = 200;
constexpr float kTipInSeconds = 0.5f, kTipHoldSeconds = 0.5f, kTipOutSeconds = 0.1f;

/// How far from the screen's middle it is just out of sight.
float offScreenX(const Node& flier) {
    // Half the flier's width plus half the screen's: 200 on a screen of 1000 gives 600, where its
    // inner edge just touches the border. This holds for a flier with its pivot in the middle.
    return (flier.rect().size().x + kScreenSize.x) / 2;
}

void SetFlyItemProp(Node& tip, const CfgEquipments& cfg) {
    auto& picture = tip.at<Image>("icon/cont");
    ObjectExtension::setGridInfo(tip.at<Image>("icon/bg"), picture, nullptr, ItemData(cfg.id, 1, ItemType::Equip));
    picture.setNativeSize();
    tip.at<Text>("name").setText(cfg.name);
    tip.at<Text>("num").setText("x1");
}

}  // namespace

void FightPanel_UICtrl::FlyLevelLabel(int level, Callback callback) {
    setText("CustomsNum/Text", fmt::format("第{}关", Util::ConvertDightToChese(level)));
    FlyItemDeal("CustomsNum", std::move(callback));
}

void FightPanel_UICtrl::FlyBossComeLabel(Callback callback) {
    FlyItemDeal("BossTitle", std::move(callback));
    SoundManage::PlayBossComingSound();
}

void FightPanel_UICtrl::FlyClearLabel(Callback callback) {
    flyWonLabel("Clear", std::move(callback));
}

void FightPanel_UICtrl::FlyVictoryLabel(Callback callback) {
    flyWonLabel("Victory", std::move(callback));
}

// The sound and the report go out as the label sets off; only `callback` waits for the end of the
// flight.
void FightPanel_UICtrl::flyWonLabel(std::string_view labelName, Callback callback) {
    FlyItemDeal(labelName, std::move(callback));
    SoundManage::PlayLevelFinishSound();
    const LevelManger& level = *LevelManger::instance;
    LevelManger::FirstIntoOrAccomplish(level.curChapter, level.curLevel, false);
}

void FightPanel_UICtrl::FlyItemDeal(std::string_view labelName, Callback callback) {
    // The same label may be flown twice in a row; it is then hidden here and shown again below.
    if (flyItem)
        flyItem->hide();  // one that is cut short would stay in the middle of the screen
    Node& label = node().at(labelName);
    flyItem = label;
    const float outside = offScreenX(label);
    // It starts beyond the right edge and is placed there before it is shown, so that it does not
    // flash up at its last position.
    label.setLocalPosition({outside, kLabelY, 0});
    label.show();
    // In from the right, a rest in the middle and out to the left take 0.925 seconds together.
    // Replacing the running sequence also drops its callback, which would otherwise hide the new
    // label through `flyItem`.
    flyItemSeq.replace(sequence()
                           .then(label.moveLocalXTo(0, kLabelInSeconds).ease(Ease::InSine))
                           .wait(kLabelHoldSeconds)
                           .then(label.moveLocalXTo(-outside, kLabelOutSeconds).ease(Ease::InSine))
                           .call([this, callback = std::move(callback)] {
                               // Hiding comes first because the callback may start the next label
                               // and so change `flyItem`; hiding afterwards would take that one
                               // away. An empty callback is allowed.
                               flyItem->hide();
                               if (callback)
                                   callback();
                           }));
}

void FightPanel_UICtrl::FlyGainItemTip(const CfgEquipments& cfg) {
    Node& group = node().at("gainTipGp");
    // Each tip is a copy of `item1`, so several can be on their way at once, and each copy
    // destroys itself at the end.
    Node& tip = instantiate(group.at("item1"), &group);
    SetFlyItemProp(tip, cfg);
    tip.show();

    // `std::exchange` yields the row for this tip and stores the next one: 0, 1, 2, 3, then 0
    // again. Row 2 lies 320 below the top row. A fifth tip reuses the first row whether or not
    // that tip has gone.
    const float y = kTopTipY - kTipRowHeight * float(std::exchange(curFlyIdx, (curFlyIdx + 1) % kTipRows));
    tip.setLocalPosition({-offScreenX(tip), y, 0});
    // The tip enters from the left, rests, then falls and shrinks at the same time, 1.1 seconds in
    // all. The last step captures a `Ref` by value, since the local reference is gone by then.
    sequence()
        .then(tip.moveLocalXTo(0, kTipInSeconds).ease(Ease::OutSine))
        .wait(kTipHoldSeconds)
        .then(tip.moveLocalYTo(y - kTipFall, kTipOutSeconds))
        .join(tip.scaleTo(0, kTipOutSeconds))
        .call([tip = Ref(tip)] { tip->destroy(); });
}
