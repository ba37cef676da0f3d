// The five tabs, their red points, and their part in the tutorial.

#include "core/audio/SoundManage.h"
#include "core/ui/UIManager.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "guide/GuideMaskManager.h"
#include "hub/TopPanel_UICtrl.h"
#include "hub/equipment/EquipPanel_UICtrl.h"
#include "hub/talents/TalentPanel_UICtrl.h"
#include "hub/talents/TalentStorey.h"
#include "profile/Shorthands.h"

using namespace engine;

namespace {

/// By `HubTab`.
constexpr std::array kPages = {UIPanelNames::RolePanel, UIPanelNames::EquipPanel, UIPanelNames::MainPanel,
                               UIPanelNames::TalentPanel, UIPanelNames::ShopPanel};

constexpr float kChosenScale = 0.9f, kRestingScale = 0.7f, kChosenLift = 27;
constexpr float kMarkSeconds = 0.2f, kSlideSeconds = 0.3f;

// The chapters after which the tutorial turns to each page.
constexpr int kEquipmentChapter = 1, kTalentChapter = 4;
constexpr float kTabPromptDelay = 1, kStartPromptDelay = 1.2f;

// HubTab counts from 1 and the array from 0: Main is 3, so it reads index 2, the main panel. A new
// tab needs its page at the matching place, and at() throws for a value beyond the list.
const char* pageOf(HubTab tab) {
    return kPages.at(int(tab) - 1);
}

GuideMaskManager& guide() {
    return *GuideMaskManager::instance;
}

// A finished tutorial opens the talents whatever the chapter. Before that both conditions must
// hold: at stage OpenTalents, chapter 3 is still locked and chapter 4 is open.
bool areTalentsLocked() {
    return game().guidecode != GuideStage::Finished &&
           (game().guidecode < GuideStage::OpenTalents || game().presentchapter < kTalentChapter);
}

}  // namespace

void TopPanel_UICtrl::wireTabs() {
    const auto onClick = [this](HubTab tab, Callback handler) {
        // Wraps each handler so that the click sounds first, even when the handler then refuses to
        // open the page.
        buttonOf(tab).require<Button>().clicked.connect(*this, [handler = std::move(handler)] {
            SoundManage::PlayButtonSound();
            handler();
        });
    };
    onClick(HubTab::Role, [this] { pressTab(HubTab::Role); });
    onClick(HubTab::Equip, [this] { OnEquip(); });
    onClick(HubTab::Main, [this] { OnMain(); });
    onClick(HubTab::Talent, [this] { OnTalent(); });
    onClick(HubTab::Shop, [this] { pressTab(HubTab::Shop); });
}

Node& TopPanel_UICtrl::buttonOf(HubTab tab) const {
    // Child 0 is the highlight, so the tab's number is its index without subtracting 1, unlike in
    // IsPoint.
    return node().at("BottomMenu").child(int(tab));  // the highlight comes first
}

void TopPanel_UICtrl::ChoosePanel(HubTab tab) {
    // Must run while nowchoose still names the old page. A page that is not on the canvas is
    // skipped.
    if (Node* page = UIManager::canvas().find(pageOf(nowchoose))) {
        // The talent page closes what it is showing before it is hidden.
        if (auto* talents = page->get<TalentPanel_UICtrl>())
            talents->closeShow();
        page->hide();
    }
    markTab(nowchoose, false);
    nowchoose = tab;
    markTab(tab, true);
    slideHighlightTo(tab);

    // The calls from here on depend on the new nowchoose: the currencies move by it, and the red
    // point checks leave out the tab it names.
    placeCurrencies();
    UpdateBooks(tab == HubTab::Talent);
    UIManager::ShowUI(pageOf(tab), false);
    // The opened tab loses its point, and the two checks below do not set it again while that tab
    // is current.
    IsPoint(tab, false);
    UpTalentRedPoint();
    checkEquipRedpoint();
}

void TopPanel_UICtrl::markTab(HubTab tab, bool isChosen) {
    Node& button = buttonOf(tab);
    button.at("ChooseName").setActive(isChosen);
    button.scaleTo(isChosen ? kChosenScale : kRestingScale, kMarkSeconds);
    button.moveLocalYTo(isChosen ? kChosenLift : 0, kMarkSeconds);
}

void TopPanel_UICtrl::slideHighlightTo(HubTab tab) {
    // The highlight and the buttons share the parent BottomMenu, so a button's local x can be used
    // as the target directly.
    node().at("BottomMenu/Choose").moveLocalXTo(buttonOf(tab).localPosition().x, kSlideSeconds);
}

void TopPanel_UICtrl::pressTab(HubTab tab) {
    // Pressing the current tab only slides the highlight back; the page is not hidden and shown
    // again.
    if (tab == nowchoose)
        slideHighlightTo(tab);
    else
        ChoosePanel(tab);
}

void TopPanel_UICtrl::OnEquip() {
    if (game().guidecode == GuideStage::OpenEquipment)
        guide().GuideCodeAdd();
    pressTab(HubTab::Equip);
}

void TopPanel_UICtrl::OnMain() {
    // This step of the tutorial is completed before the home page opens. The one below comes
    // after, because its prompt belongs on the open page: it appears 1.2 seconds later, and the
    // stage advances only in the callback.
    if (game().guidecode == GuideStage::HomeFromTalents) {
        guide().Close();
        guide().advanceAndReport();
    }
    pressTab(HubTab::Main);
    if (game().guidecode == GuideStage::HomeFromEquipment) {
        guide().Close();
        guide().showAfter(kStartPromptDelay, *GuideMask, [] { guide().advanceAndReport(); });
    }
}

void TopPanel_UICtrl::OnTalent() {
    if (areTalentsLocked())
        return game().ShowWhiteHint("通关第四章解锁天赋功能");
    if (game().guidecode == GuideStage::OpenTalents)
        guide().advanceAndReport();
    pressTab(HubTab::Talent);
}

void TopPanel_UICtrl::promptForTab() {
    const int stage = game().guidecode, cleared = game().presentchapter;
    // Both tests want the exact chapter: at stage OpenEquipment a value of 1 prompts and 2 does
    // not.
    if ((stage == GuideStage::OpenEquipment && cleared == kEquipmentChapter) ||
        (stage == GuideStage::OpenTalents && cleared == kTalentChapter))
        guide().showAfter(kTabPromptDelay, *GuideMask);
}

void TopPanel_UICtrl::IsPoint(HubTab tab, bool on) {
    node().at("RedPoints").child(int(tab) - 1).setActive(on);
}

void TopPanel_UICtrl::UpTalentRedPoint() {
    // While the talent page is open its point stays as ChoosePanel left it, which is off.
    if (nowchoose == HubTab::Talent || game().presentchapter < kTalentChapter)
        return;
    const int books = GoodsCenterManager::Instance().countOf(ItemId::TalentBook);
    // The test for more than 0 matters when the price is 0: without it, no books at all would
    // count as enough. The price in memory serves as the default for the saved one.
    const bool canBuy = books > 0 && books >= SaveStore::get().load(KeyType::talentexpend, game().talentexpend);
    IsPoint(HubTab::Talent, canBuy && !TalentStorey::isEverythingLearned());
}

void TopPanel_UICtrl::checkEquipRedpoint() {
    // One part that qualifies is enough, and the search stops there.
    if (nowchoose != HubTab::Equip)
        IsPoint(HubTab::Equip, std::ranges::any_of(kEquipParts, canShowEquipRedpoint));
}

bool TopPanel_UICtrl::canShowEquipRedpoint(EquipPartType equipPartType) {
    const GoodsCenterManager& goods = GoodsCenterManager::Instance();
    // Strengthening is only asked about when something is worn on the part; an empty part can earn
    // the point through the first test alone.
    return EquipPanel_UICtrl::canShowEquipRedpoint(equipPartType) ||
           (goods.GetWearEquipsByPart(equipPartType) && goods.isPartCanStrengthen(equipPartType));
}
