/*
 * Fills one popup for two uses: a worn piece gets a price and a strengthen button, a piece from
 * the bag gets an exchange button. Either entry point first loads the piece into targetEquipGrid,
 * which serves as the panel's memory; the part, the attributes and the price are worked out from
 * what it holds. A press on strengthen runs the checks, leaves payment and the new level to
 * Strengthening, then fills the panel again and tells the listeners. A press on exchange wears the
 * piece and closes the panel.
 */
#include "hub/equipment/EquipStrengthenPanel_UICtrl.h"

#include <fmt/format.h>

#include "config/GuideStage.h"
#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"
#include "core/Tutorial.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIPanelNames.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "hub/equipment/EquipGrid.h"
#include "hub/equipment/EquipIntensifyInfo.h"
#include "hub/equipment/EquipItemGrid.h"
#include "hub/equipment/Strengthening.h"
#include "profile/DamageManager.h"
#include "profile/EquipmentAdditionData.h"
#include "profile/ObjectExtension.h"
#include "profile/Shorthands.h"
#include "profile/goods/TimeSeed.h"

using namespace engine;

namespace {

// Matches the text nodes extraAtt1 to extraAtt4, so a larger number needs more nodes in the
// layout.
constexpr std::size_t kExtraLines = 4;
constexpr float kPopScale = 1.3f, kPopSeconds = 0.3f;

// Acts at the Strengthen stage alone; opening the panel at another stage starts no step from here.
void greetTutorial() {
    Tutorial* tutorial = Tutorial::current();
    if (!tutorial || game().guidecode != GuideStage::Strengthen)
        return;
    Ui::get().settle();  // the step points at a button that a layout places
    tutorial->AddAnalysis(GuideStage::Strengthen);
    tutorial->OnBtnEvent();
}

// Accepts a range of stages, both ends included. It runs before the price is looked at, so the
// tutorial moves on even if the strengthening is then refused.
void advanceTutorial() {
    Tutorial* tutorial = Tutorial::current();
    // A reference, not a copy: AddAnalysis below gets the stage as it stands after GuideCodeAdd.
    const int& stage = game().guidecode;
    if (!tutorial || stage < GuideStage::Strengthen || stage > GuideStage::StartSecondRun)
        return;
    Debugger::Log("点击强化");
    tutorial->GuideCodeAdd();
    tutorial->AddAnalysis(stage);
    tutorial->OnBtnEvent();
}

}  // namespace

void EquipStrengthenPanel_UICtrl::onCreate() {
    const Node& frame = node().at("Frame");
    qualityBg = frame.at<Image>("qualityBg");
    qualityImg = frame.at<Image>("qualityBg/qualityImg");
    targetEquipGrid = frame.at<EquipGrid>("qualityBg/targetEquipGrid");
    nameTxt = frame.at<Text>("qualityBg/nameTxt");
    rankTxt = frame.at<Text>("qualityBg/rankTxt");
    baseAtt1 = frame.at<Text>("Base/baseAtt1");
    baseAtt2 = frame.at<Text>("Base/baseAtt2");
    extraAttr = frame.at("extraAttr");
    items = frame.at("items");
    closeBtn = frame.at<Button>("Head/closeBtn");
    strengthenBtn = frame.at<Button>("strengthenBtn");
    exchangeBtn = frame.at<Button>("exchangeBtn");
    intensifyInfo = node().at<EquipIntensifyInfo>("Result");
}

void EquipStrengthenPanel_UICtrl::onStart() {
    using Self = EquipStrengthenPanel_UICtrl;
    closeBtn->clicked.connect(this, &Self::CloseMyself);
    strengthenBtn->clicked.connect(this, &Self::onStrengthClick);
    exchangeBtn->clicked.connect(this, &Self::onexchangeBtnClick);
    // Keeps the price and its affordability current while the panel stays open.
    EventMgr::AddListener(EventTypes::UpdateTopInfo, this, &Self::UpdateMoney);
    greetTutorial();
}

EquipPartType EquipStrengthenPanel_UICtrl::equipPartType() const {
    return targetEquipGrid->equipPartType();
}

// Throws if the grid holds no piece, so the grid has to be filled before anything asks for
// attributes.
const EquipData& EquipStrengthenPanel_UICtrl::equipData() const {
    return targetEquipGrid->equipData().value();
}

// The grid has to come first, because the two calls after it read the piece and the part from it.
// Both entry points set both buttons, so neither depends on what was shown before.
void EquipStrengthenPanel_UICtrl::showEquipInfo(EquipPartType part) {
    targetEquipGrid->showWearEquipByPart(part, false, false);
    showAttributes();
    showConsume();
    strengthenBtn->node().show();
    exchangeBtn->node().hide();
}

void EquipStrengthenPanel_UICtrl::showBagEquipInfo(const EquipData& piece) {
    targetEquipGrid->showItemInfo(piece, false);
    showAttributes();
    items->hide();
    strengthenBtn->node().hide();
    exchangeBtn->node().show();
}

void EquipStrengthenPanel_UICtrl::showAttributes() {
    const CfgEquipments& row = equipData().cfgEquipments();
    nameTxt->setText(row.name);
    rankTxt->setText(rankText(equipData()));
    // The quality picks the pictures by name: quality 3 loads UIEquip/b3 behind the piece and
    // UIEquip/t3 as its mark.
    ObjectExtension::loadImage(*qualityBg, fmt::format("UIEquip/b{}", row.quality));
    ObjectExtension::loadImage(*qualityImg, fmt::format("UIEquip/t{}", row.quality));
    showBaseLines();
    showExtraLines();
}

// Attributes of zero get no line, and the rest move up. With attack 0 and life 120, the life line
// lands in baseAtt1 and baseAtt2 is left blank.
void EquipStrengthenPanel_UICtrl::showBaseLines() {
    const CfgEquipments& row = equipData().cfgEquipments();
    const bool strengthened = goods().getStrengthenLv(equipPartType()) > 0;
    // Computed with the growth per level from the common table; used only once the part has a
    // level above 0. Until then the plain table value is shown.
    const EquipAttr grown = goods().getEquiupAllAttr(equipData(), CfgCommon::number(CommonId::StrengthenAdd));

    std::vector<std::string> lines;
    const auto addLine = [&](std::string_view name, int plain, double withLevels) {
        if (plain > 0)
            lines.push_back(fmt::format(
                "{} +{}", name,
                strengthened ? std::to_string(Saturated::truncated(withLevels)) : goods().ItemConvert(plain)));
    };
    addLine("攻击力", row.attack, grown.baseAttack);
    addLine("生命值", row.life, grown.baseLife);
    // Pads with empty strings, so that both indexes below exist and text from an earlier piece is
    // cleared.
    lines.resize(2);
    baseAtt1->setText(lines[0]);
    baseAtt2->setText(lines[1]);
}

// Lines beyond the number of ids are hidden, and ids beyond the fourth are not shown. The whole
// block disappears if there are none.
void EquipStrengthenPanel_UICtrl::showExtraLines() {
    const std::vector<int>& ids = equipData().extraAttrIDs;
    extraAttr->setActive(!ids.empty());
    for (std::size_t i = 0; i < kExtraLines; ++i) {
        Text& line = extraAttr->at<Text>(fmt::format("extraAtt{}", i + 1));
        line.node().setActive(i < ids.size());
        if (i < ids.size()) {
            const EquipmentAdditionData addition(ids[i]);
            // The effect is stored as a fraction: 0.05 is shown as 5 percent.
            line.setText(fmt::format("{} {}%", addition.desc, toText(addition.effectValue * 100)));
        }
    }
}

// No price means that the part is at its top level: the price block goes, and the button is
// disabled and relabelled. Both states are set on each call, so a button disabled for one part
// recovers for the next.
void EquipStrengthenPanel_UICtrl::showConsume() {
    const auto price = goods().strengthenPrice(equipPartType());
    items->setActive(price.has_value());
    ObjectExtension::setDisable(*strengthenBtn, !price);
    ObjectExtension::setText(*strengthenBtn, price ? "强化" : "已满级");
    if (!price)
        return;

    auto& goldCell = items->at<EquipItemGrid>("itemGrid1");
    goldCell.showItemInfo(price->gold, false);
    goldCell.showCount(price->gold.itemCount, goods().isItemEnough(price->gold));

    // The scroll cell is given the number held beside the number needed, while the gold cell gets
    // the needed amount alone.
    const int held = goods().countOf(price->scrolls.itemId);
    Debugger::Log("itemdatanum: {}", held);
    auto& scrollCell = items->at<EquipItemGrid>("itemGrid2");
    scrollCell.showItemInfo(price->scrolls, false);
    scrollCell.ShowScrollCount(held, price->scrolls.itemCount, goods().isItemEnough(price->scrolls));
}

// Enlarges both lines at once and lets them shrink back to normal size. It has to follow
// showEquipInfo, so that the new numbers are what pops.
void EquipStrengthenPanel_UICtrl::showStrenghtenEffect() {
    for (const auto& line : {baseAtt1, baseAtt2}) {
        line->node().setLocalScale(kPopScale);
        line->node().scaleTo(1, kPopSeconds).ease(Ease::Linear);
    }
}

// A negative amount is ignored. So is an event that arrives while the grid has no part, since
// there would be nothing to price.
void EquipStrengthenPanel_UICtrl::UpdateMoney(int money, int /*jewel*/, int /*power*/) {
    if (money >= 0 && equipPartType() != EquipPartType::Null)
        showConsume();
}

void EquipStrengthenPanel_UICtrl::onStrengthClick() {
    ObjectExtension::playButtonAudio(SoundId::EquipUp);
    advanceTutorial();
    const EquipPartType part = equipPartType();
    const auto price = goods().strengthenPrice(part);
    if (!price)
        return;
    RandomStream random = timeSeededRandom();
    const int gain = Strengthening::rollGain(random);
    // The order matters: if the roll would add no level, the player isn't sent to get gold or
    // scrolls first. Nothing has been paid up to here, so a refusal needs no undoing.
    if (!Strengthening::isWorthPaying(part, gain) || !checkPrice(price->gold, price->scrolls))
        return;

    // Has to be read before the level rises; the difference from the value afterwards is the gain
    // shown in the result.
    const int fightPowerOld = DamageManager::getFightPower();
    Strengthening::strengthen(part, gain);

    showEquipInfo(part);
    showStrenghtenEffect();
    intensifyInfo->UpIntensifyInfo(gain, DamageManager::getFightPower() - fightPowerOld);
    EventMgr::DispatchEvent(EventTypes::EquipStrengthenSuccess, part);
    EventMgr::DispatchEvent(EventTypes::RefreshTopUIEquipRedpointNotice);
}

// Gold is checked first, so a player short of both is shown the gold panel only and hears about
// scrolls on a later press.
bool EquipStrengthenPanel_UICtrl::checkPrice(const ItemData& gold, const ItemData& scrolls) {
    if (!goods().isItemEnough(gold)) {
        UIManager::ShowUI(UIPanelNames::MoneyPanel);
        return false;
    }
    if (!goods().isItemEnough(scrolls)) {
        ObjectExtension::noticeScrollNotEnugth(scrolls.itemId, [this] { CloseWidthNotPlayAudio(); });
        return false;
    }
    return true;
}

void EquipStrengthenPanel_UICtrl::onexchangeBtnClick() {
    ObjectExtension::playButtonAudio();
    // Taken before the swap, because listeners of ExchangeEquipSuccess receive the old power and
    // can no longer compute it themselves.
    const int fightPowerOld = DamageManager::getFightPower();
    goods().WearEquip(equipData(), true);
    EventMgr::DispatchEvent(EventTypes::ExchangeEquipSuccess, fightPowerOld);
    EventMgr::DispatchEvent(EventTypes::RefreshTopUIEquipRedpointNotice);
    // Last, since equipData() above still needs the filled grid. The button has made its sound
    // already, hence the silent close.
    CloseWidthNotPlayAudio();
}
