/*
 * Refills the energy bar for a video. What the panel shows and whether a click counts both rest on
 * refillsLeft and canRefill, which read the profile afresh each time, so no state is kept here.
 * The way through is onFreeBtnClick, offerForVideo, then grant.
 */
#include "shop/free/PowerPanel_UICtrl.h"

#include "config/tables/GeneralTables.h"
#include "core/events/EventMgr.h"
#include "core/ui/UIManager.h"
#include "hub/home/MainPanel_UICtrl.h"
#include "profile/ObjectExtension.h"
#include "profile/Shorthands.h"
#include "shop/FreeOffer.h"

using namespace engine;

namespace {

int refillsLeft() {
    // Held at 0 if the count is past the limit: a limit of 3 with 4 videos watched gives 0, not
    // -1.
    return std::max(0, CfgCommon::whole(CommonId::FreeLookADLimit) - goods().powreData.lookPowerCount);
}

bool canRefill() {
    return refillsLeft() > 0 && !ObjectExtension::isPowerFull();
}

}  // namespace

void PowerPanel_UICtrl::describe(Fields& fields) {
    fields("btnclose", btnclose)("freeBtn", freeBtn)("freeText", freeText);
    fields("powertitle", powertitle)("freeimg", freeimg);
}

void PowerPanel_UICtrl::onEnable() {
    const bool stoppedARun = MainPanel_UICtrl::instance && MainPanel_UICtrl::instance->ispowerdefi;
    ObjectExtension::loadImage(*powertitle, stoppedARun ? "UIInsufficient/tlbz" : "UIInsufficient/hqtl");
}

void PowerPanel_UICtrl::onStart() {
    btnclose->clicked.connect(this, &PowerPanel_UICtrl::CloseMyself);
    freeBtn->clicked.connect(this, &PowerPanel_UICtrl::onFreeBtnClick);
    EventMgr::AddListener(EventTypes::CheckIsOverDay, this, &PowerPanel_UICtrl::UpdatePanelData);
}

void PowerPanel_UICtrl::UpdatePanelData() {
    // The "powermax" picture needs a refill to be left; with none left, even a full bar shows
    // "freeget".
    const bool isOnlyFull = refillsLeft() > 0 && ObjectExtension::isPowerFull();
    ObjectExtension::loadImage(*freeimg, isOnlyFull ? "UICommon/powermax" : "UICommon/freeget");
    ObjectExtension::setDisable(*freeBtn, !canRefill());
    freeText->setText(fmt::format("今日还可以免费领取{}次", refillsLeft()));
}

void PowerPanel_UICtrl::onFreeBtnClick() {
    ObjectExtension::playButtonAudio();
    if (canRefill())
        offerForVideo(*this, BuyType::Power, [this] { grant(); });
}

void PowerPanel_UICtrl::grant() {
    // Measured after the video, from the energy of that moment: with a limit of 30 and 12 in the
    // bar, 18 are added.
    const int missing = CfgCommon::whole(CommonId::PowerLimit) - game().userItemInfo.userpower;
    if (missing > 0)
        ObjectExtension::addOrSubPower(missing);
    ++goods().powreData.lookPowerCount;
    goods().SaveData();
    goods().addDayTask(TaskType::LookADRecoveryPower);
    UpdatePanelData();
    UIManager::ShowUI(UIPanelNames::PowerEffectPanel);
}
