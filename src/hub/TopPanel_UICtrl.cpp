// The bar's life, its counters, and the regeneration of energy.

#include "hub/TopPanel_UICtrl.h"

#include "config/tables/GeneralTables.h"
#include "core/ClintStatus.h"
#include "core/Util.h"
#include "core/audio/SoundManage.h"
#include "core/events/EventMgr.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/SafeArea.h"
#include "hub/home/MainPanel_UICtrl.h"
#include "profile/ObjectExtension.h"
#include "profile/Popups.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

struct CurrencyPlaces {
    float jewelX, powerX;
};
/// On the home page they move aside for its settings button.
constexpr CurrencyPlaces kOnHomePage{-86, 241}, kOnOtherPages{0, 377};

constexpr float kRecheckSeconds = 1;

// Keeps the height and sets z to 0.
void setLocalX(Node& node, float x) {
    node.setLocalPosition({x, node.localPosition().y, 0});
}

void openOffer(const char* panelName) {
    SoundManage::PlayButtonSound();
    UIManager::ShowUI(panelName);
}

}  // namespace

void TopPanel_UICtrl::onCreate() {
    instance = this;
    upmask = node().at("UpTalentMask");
    GuideMask = node().at("GuideMask");
    // Runs once at creation because the shift is relative to the current position; repeating it
    // would push the rows further down each time.
    keepBelowSystemBar(node(), {"UserInfo", "BookInfo"});
}

void TopPanel_UICtrl::onEnable() {
    // Hidden before promptForTab, which may hand this mask to the guide for a delayed prompt.
    GuideMask->hide();
    UpTalentRedPoint();
    promptForTab();
}

void TopPanel_UICtrl::onStart() {
    placeCurrencies();
    Init();
    startRegeneration();
}

void TopPanel_UICtrl::onDisable() {
    // Undoes the registration made in startRegeneration, so a hidden bar gets no more ticks.
    // UpdatePanelData schedules the call that registers it again.
    ClintStatus::Instance().removeTimerUpdate(this, &TopPanel_UICtrl::startTimerForCheck);
}

void TopPanel_UICtrl::UpdatePanelData() {
    // There is one slot for the pending check, so a repeated call replaces it rather than adding a
    // second.
    recheck.replace(afterRealTime(kRecheckSeconds, [this] {
        startRegeneration();
        checkEquipRedpoint();
    }));
}

void TopPanel_UICtrl::Init() {
    const UserItemInfo& purse = MyGameMgr::Instance().userItemInfo;
    // The first drawing reads the purse directly; later amounts arrive through the UpdateTopInfo
    // event connected below.
    UpdateTop(purse.usermoney, purse.userjewel, purse.userpower);

    node().at<Button>("UserInfo/Money/MoneyAdd").clicked.connect(*this, [] { openOffer(UIPanelNames::MoneyPanel); });
    node().at<Button>("UserInfo/Jewel/JewelAdd").clicked.connect(*this, [] { openOffer(UIPanelNames::JewelPanel); });
    node().at<Button>("UserInfo/Power/PowerAdd").clicked.connect(this, &TopPanel_UICtrl::OnPower);
    wireTabs();

    EventMgr::AddListener(EventTypes::UpdateTopInfo, this, &TopPanel_UICtrl::UpdateTop);
    EventMgr::AddListener(EventTypes::RefreshTopUIEquipRedpointNotice, this, &TopPanel_UICtrl::checkEquipRedpoint);
    EventMgr::AddListener(EventTypes::UpdataTalentRedPoint, this, &TopPanel_UICtrl::UpTalentRedPoint);
}

void TopPanel_UICtrl::OnPower() {
    // Needs the home page to exist already. MainMgr shows it before this bar.
    MainPanel_UICtrl::instance->ispowerdefi = false;
    openOffer(UIPanelNames::PowerPanel);
}

void TopPanel_UICtrl::UpdateTop(int money, int jewel, int power) {
    // Zero is a real amount and is drawn. UpdateTop(-1, 0, 12) leaves the gold text alone, shows
    // zero diamonds and puts 12 in front of the energy limit.
    if (money >= 0)
        node().at<Text>("UserInfo/Money/Text").setText(GoodsCenterManager::ItemConvert(money));
    if (jewel >= 0)
        node().at<Text>("UserInfo/Jewel/Text").setText(GoodsCenterManager::ItemConvert(jewel));
    if (power >= 0)
        node()
            .at<Text>("UserInfo/Power/Text")
            .setText(fmt::format("{}/{}", power, CfgCommon::whole(CommonId::PowerLimit)));
}

void TopPanel_UICtrl::UpdateBooks(bool isbook) {
    node().at("UserInfo").setActive(!isbook);
    node().at("BookInfo").setActive(isbook);
    // The book count is refreshed in both cases, also when its row has just been hidden.
    const int books = GoodsCenterManager::Instance().countOf(ItemId::TalentBook);
    node().at<Text>("BookInfo/Book/Text").setText(GoodsCenterManager::ItemConvert(books));
}

void TopPanel_UICtrl::placeCurrencies() {
    // Goes by nowchoose, so ChoosePanel has to change that before it calls this.
    const CurrencyPlaces places = nowchoose == HubTab::Main ? kOnHomePage : kOnOtherPages;
    setLocalX(node().at("UserInfo/Jewel"), places.jewelX);
    setLocalX(node().at("UserInfo/Power"), places.powerX);
}

void TopPanel_UICtrl::ShowInsuPanel(bool ismoney, bool isjewel, bool isbook) {
    // If the call returns null or a panel of another type, the cast gives null and the flags are
    // simply not passed on.
    if (auto* popup = dynamic_cast<Popups::MissingResource*>(UIManager::ShowUI(UIPanelNames::InsufficientPanel)))
        popup->Updateinsu(ismoney, isjewel, isbook);
}

void TopPanel_UICtrl::SaveUserinfo() {
    MyGameMgr::Instance().SaveUser();
}

void TopPanel_UICtrl::startRegeneration() {
    // Removing first keeps a single registration, however often this runs: onStart calls it, and
    // so does every delayed recheck.
    ClintStatus::Instance().removeTimerUpdate(this, &TopPanel_UICtrl::startTimerForCheck);
    ClintStatus::Instance().addTimerUpdate(this, &TopPanel_UICtrl::startTimerForCheck);
    // Checks at once, so energy earned while away shows without waiting for the first tick.
    startTimerForCheck();
}

// Counted from a saved time stamp, so the time spent in a fight or away from the game is not lost.
void TopPanel_UICtrl::startTimerForCheck() {
    if (ObjectExtension::isPowerFull())
        return;
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    // A reference into the goods data, so assigning to it below is what SaveData then stores.
    int& since = goods.powreData.recoveryPowerTime;
    const int now = Util::GetTimeStampSec();
    // Without a stamp there is no span to count: nothing is granted, and the clock starts now.
    if (since > 0) {
        // Whole periods only. If a period were 600 seconds, 1200 would give 2 points and 599 would
        // give 0. On 0 the return leaves the stamp untouched, so the waiting time keeps adding up
        // from tick to tick.
        const int points = (now - since) / CfgCommon::whole(CommonId::PowerPerRecoveryTime);
        if (points <= 0)
            return;
        ObjectExtension::addOrSubPower(points);
    }
    since = now;
    goods.SaveData();
}
