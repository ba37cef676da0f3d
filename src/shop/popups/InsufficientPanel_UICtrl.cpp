/*
 * Fills the popup with the title and icon of one missing resource and handles its three buttons.
 * Updateinsu and ShowEquipScroll both end in showMissing; only the latter also stores a callback.
 * The shop and home buttons go through leaveFor, which runs that callback, closes the popup and
 * then switches the hub's page. The close button skips the callback.
 */
#include "shop/popups/InsufficientPanel_UICtrl.h"

#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/TopPanel_UICtrl.h"
#include "profile/MyGameMgr.h"
#include "profile/ObjectExtension.h"

using namespace engine;

void InsufficientPanel_UICtrl::onStart() {
    node().at<Button>("BtnClose").clicked.connect(this, &InsufficientPanel_UICtrl::OnHide);
    node().at<Button>("Content/ShopBuyBg/BuyBtn").clicked.connect(this, &InsufficientPanel_UICtrl::OnBuy);
    node().at<Button>("Content/GoMainBg/GoBtn").clicked.connect(this, &InsufficientPanel_UICtrl::OnMain);
}

void InsufficientPanel_UICtrl::Updateinsu(bool ismoney, bool isjewel, bool isbook) {
    // The flags add up as 0 or 1 each, so only a sum of 1 names a single resource. With none or
    // several set there is no one picture to show, and the popup closes after a hint.
    if (ismoney + isjewel + isbook != 1) {
        Debugger::Log("不足资源冲突");
        MyGameMgr::Instance().ShowRedHint("图片加载失败");
        CloseWidthNotPlayAudio();
    } else if (ismoney) {
        showMissing(ItemId::Gold, "UIInsufficient/jbbz");
    } else if (isjewel) {
        showMissing(ItemId::Diamond, "UIInsufficient/zsbz");
    } else {
        showMissing(ItemId::TalentBook, "UIInsufficient/tfsbz");
    }
}

void InsufficientPanel_UICtrl::ShowEquipScroll(int itemId, Callback onGoTo) {
    showMissing(itemId, "UIInsufficient/jzbz");
    onGoToClick = std::move(onGoTo);
}

void InsufficientPanel_UICtrl::showMissing(int itemId, std::string_view title) {
    Image& insutitle = node().at<Image>("Content/InsuTitle");
    ObjectExtension::loadImage(insutitle, title);
    insutitle.setNativeSize();

    Image& insuicon = node().at<Image>("Content/InsuBg/InsuIcon");
    ObjectExtension::loadIcon(insuicon, ItemData(itemId));
    insuicon.setNativeSize();
}

void InsufficientPanel_UICtrl::OnHide() {
    SoundManage::PlayButtonSound();
    CloseWidthNotPlayAudio();
}

void InsufficientPanel_UICtrl::OnBuy() {
    Debugger::Log("前往商店界面");
    leaveFor(HubTab::Shop);
}

void InsufficientPanel_UICtrl::OnMain() {
    Debugger::Log("前往主界面");
    leaveFor(HubTab::Main);
}

void InsufficientPanel_UICtrl::leaveFor(HubTab page) {
    // The callback is moved out of the member before it runs. It is therefore used at most once,
    // and it stays alive in the local even if the call leads to onDisable, which clears the
    // member.
    if (const Callback callback = std::exchange(onGoToClick, nullptr))
        callback();
    OnHide();
    TopPanel_UICtrl::instance->ChoosePanel(page);
}
