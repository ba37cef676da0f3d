/*
 * Plays the icon show as a routine with tweens. Each showing stops the previous run, gathers the
 * icons at the start point at zero scale, aims the end point at the top bar's counter and starts
 * play. The routine staggers the bursts and flights, and the last flight triggers finish, which
 * closes the panel and returns the sparkles to their pool.
 */
#include "hub/effects/CurrencyEffectPanel_UICtrl.h"

#include "core/log/Debugger.h"
#include "profile/MyGameMgr.h"
#include "profile/ObjectExtension.h"

using namespace engine;

namespace {

constexpr float kLeadInSeconds = 0.1f, kSecondsBetweenIcons = 0.05f, kHangSeconds = 0.6f;
constexpr float kBurstSeconds = 0.5f, kBurstScale = 1.4f, kSettleSeconds = 0.2f;
constexpr float kFlightSeconds = 0.2f, kLandingScale = 0.6f;

}  // namespace

void CurrencyEffectPanel_UICtrl::describe(Fields& fields) {
    fields("startCurrencyTarget", startCurrencyTarget)("endCurrencyTarget", endCurrencyTarget);
    fields("currencyItems", currencyItems);
}

void CurrencyEffectPanel_UICtrl::onCreate() {
    // Noted before initUI first moves the icons, since afterwards their places in the template
    // would be lost.
    for (const Node& icon : currencyItems->children())
        currencyItemsOriginalPos.push_back(icon.localPosition());
}

void CurrencyEffectPanel_UICtrl::UpdatePanelData() {
    // Has to come before the reset, or the earlier run would go on moving icons that were just put
    // back.
    stopRoutines();  // a show that is still under way starts over
    cancelWork();
    initUI();
    InitPos();
    start(play());
}

void CurrencyEffectPanel_UICtrl::initUI() {
    for (Node& icon : currencyItems->children()) {
        icon.setLocalScale(0);
        icon.setPosition(startCurrencyTarget->position());
    }
}

void CurrencyEffectPanel_UICtrl::InitPos() {
    Debugger::Log("this.name: {}", node().name);
    // If the counter is not in the scene, the end point stays where it was.
    if (const Node* counterIcon = Scene::get().find(counterIconPath))
        endCurrencyTarget->setPosition(counterIcon->position());
}

Routine CurrencyEffectPanel_UICtrl::play() {
    co_await waitSeconds(kLeadInSeconds);
    ObjectExtension::playButtonAudio(SoundId::CoinCheast);
    const int count = currencyItems->childCount();
    for (int i = 0; i < count; ++i) {
        addAniMation(currencyItems->child(i), currencyItemsOriginalPos[i]);
        co_await waitSeconds(kSecondsBetweenIcons);
    }
    // With 10 icons the bursts begin at 0.1 seconds, the flights at about 1.2, and the last icon
    // lands at about 1.85.
    co_await waitSeconds(kHangSeconds);
    for (int i = 0; i < count - 1; ++i) {
        addAniMation2(currencyItems->child(i));
        co_await waitSeconds(kSecondsBetweenIcons);
    }
    // The last icon is kept out of the loop so that its tween can carry finish. This needs at
    // least one icon.
    addAniMation2(currencyItems->child(count - 1)).onComplete([this] { finish(); });
}

void CurrencyEffectPanel_UICtrl::addAniMation(Node& icon, Vec3 originalPos) {
    // Moving and growing to 1.4 run together for 0.5 seconds; shrinking to 1 follows.
    sequence()
        .then(icon.moveLocalTo(originalPos, kBurstSeconds))
        .join(icon.scaleTo(kBurstScale, kBurstSeconds))
        .then(icon.scaleTo(1, kSettleSeconds));
}

Tween CurrencyEffectPanel_UICtrl::addAniMation2(Node& icon) {
    return sequence()
        .then(icon.moveTo(endCurrencyTarget->position(), kFlightSeconds))
        .join(icon.scaleTo(kLandingScale, kFlightSeconds))
        .call([this] { sparkle(); })
        .ease(Ease::OutQuad);
}

void CurrencyEffectPanel_UICtrl::sparkle() {
    Node& flyEff = MyGameMgr::Instance().GetFlyEffByPool();
    flyEff.setParent(&node());
    flyEff.setPosition(endCurrencyTarget->position());
    // Remembered until finish, also when a new showing interrupts this one.
    flyEffs.emplace_back(flyEff);
}

void CurrencyEffectPanel_UICtrl::finish() {
    CloseWidthNotPlayAudio();
    // The exchange empties the member first, so no sparkle is handed back twice.
    for (const Ref<Node>& flyEff : std::exchange(flyEffs, {}))
        MyGameMgr::RecycleFlyEffToPool(*flyEff);
}
