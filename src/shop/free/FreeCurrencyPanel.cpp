/*
 * Runs the popup that pays out a FreeCurrency for a video. UpdatePanelData picks the chapter's
 * row, and startTimerForCheck redraws allowance, countdown and button from the shared counters,
 * both on the ClintStatus timer and after a grant. A click goes through OnFree, which checks the
 * counters again, to offerForVideo and then grant; subclasses change the chapter and add a step
 * through onGranted.
 */
#include "shop/free/FreeCurrencyPanel.h"

#include "core/ClintStatus.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "profile/ObjectExtension.h"

using namespace engine;

void FreeCurrencyPanel::describe(Fields& fields) {
    fields("btnclose", btnclose)("freebtn", freebtn)("numtext", numtext)("freetext", freetext)("cdTime", cdTime);
}

void FreeCurrencyPanel::onEnable() {
    ClintStatus::Instance().addTimerUpdate(this, &FreeCurrencyPanel::startTimerForCheck);
}

void FreeCurrencyPanel::onStart() {
    btnclose->clicked.connect(this, &FreeCurrencyPanel::OnHide);
    freebtn->clicked.connect(this, &FreeCurrencyPanel::OnFree);
    EventMgr::AddListener(EventTypes::CheckIsOverDay, this, &FreeCurrencyPanel::UpdatePanelData);
}

void FreeCurrencyPanel::onDisable() {
    ClintStatus::Instance().removeTimerUpdate(this, &FreeCurrencyPanel::startTimerForCheck);
}

void FreeCurrencyPanel::UpdatePanelData() {
    // Null if the chapter has no row: the amount then reads ×0 and the button is shown disabled.
    shopChest = getShopChest(chapter());
    numtext->setText(fmt::format("×{}", shopChest ? shopChest->*currency.amount : 0));
    startTimerForCheck();
}

void FreeCurrencyPanel::startTimerForCheck() {
    freetext->setText(fmt::format("今日还可以免费领取{}次", currency.offer.leftToday()));
    cdTime->setText(currency.offer.countdownText());
    ObjectExtension::setDisable(*freebtn, !shopChest || !currency.offer.isReady());
}

void FreeCurrencyPanel::OnHide() {
    ObjectExtension::playButtonAudio();
    CloseWidthNotPlayAudio();
}

void FreeCurrencyPanel::OnFree() {
    if (currency.offer.secondsLeft() > 0)
        Debugger::LogWarning("免费观看广告获取{} 还在CD中！", currency.itemId == ItemId::Gold ? "金币" : "钻石");
    else if (currency.offer.leftToday() == 0)
        MyGameMgr::Instance().ShowWhiteHint("领取次数已用完!", node().name);
    else
        offerForVideo(*this, currency.bought, [this] { grant(); });
}

void FreeCurrencyPanel::grant() {
    // Comes first, so that the redraw below reads the counters as the grant left them.
    currency.grant(*shopChest);
    startTimerForCheck();
    onGranted();
    UIManager::ShowUI(currency.flyEffectPanel);
}
