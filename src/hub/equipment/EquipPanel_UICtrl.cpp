/*
 * Runs the equipment page: `UpdatePanelData` redraws everything and plays the opening animation,
 * while the listeners set up in `onStart` redraw just what an event touches. Two kinds of red
 * point are kept apart: those on the slots tell that a part can be strengthened, the one at the
 * exchange button that the bag holds something better. Changes of equipment end in
 * `noticeEquipChange`, which needs the fight power from before the change.
 */
#include "hub/equipment/EquipPanel_UICtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/GuideStage.h"
#include "core/Tutorial.h"
#include "core/events/EventMgr.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIPanelNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hub/RisingNotice.h"
#include "hub/SafeArea.h"
#include "hub/equipment/CellList.h"
#include "hub/equipment/EquipGrid.h"
#include "hub/roles/RoleView.h"
#include "profile/DamageManager.h"
#include "profile/ObjectExtension.h"
#include "profile/Shorthands.h"

using namespace engine;

namespace {

constexpr float kShowingBeat = 0.1f;  // seconds, for each pause and each pop of the showing animation

/// Shows the step of that stage if it is the current one, and moves on to the next stage.
void advanceTutorialAt(int stage) {
    Tutorial* tutorial = Tutorial::current();
    if (!tutorial || game().guidecode != stage)
        return;
    tutorial->AddAnalysis(stage);
    tutorial->OnBtnEvent();
    tutorial->GuideCodeAdd();
}

void openPopup(std::string_view name) {
    ObjectExtension::playButtonAudio();
    UIManager::ShowUI(name);
}

}  // namespace

void EquipPanel_UICtrl::describe(Fields& fields) {
    fields("roleView", roleView)("slots", slots)("fightpower", fightpower)("fightPowerTxt", fightPowerTxt);
    fields("resolveBtn", resolveBtn)("allExchangeBtn", allExchangeBtn)("exchangeRedPoint", exchangeRedPoint);
    fields("detailsbtn", detailsbtn)("notice", notice)("noticeTxt", noticeTxt);
    fields("equipBags", equipBags)("equipbagScroll", equipbagScroll)("emptyBagHint", emptyBagHint);
}

void EquipPanel_UICtrl::onCreate() {
    keepBelowSystemBar(node(), {"Slots"});
}

void EquipPanel_UICtrl::onStart() {
    listen();
    allExchangeBtn->clicked.connect(this, &EquipPanel_UICtrl::onAllExchangeClick);
    resolveBtn->clicked.connect(*this, [] { openPopup(UIPanelNames::EquipResolvePanel); });
    detailsbtn->clicked.connect(*this, [] { openPopup(UIPanelNames::EquipDetailsPanel); });
    advanceTutorialAt(GuideStage::WearAll);
}

void EquipPanel_UICtrl::listen() {
    using Self = EquipPanel_UICtrl;
    // Resolving takes pieces from the bag only, so the slots and the fight power need no redraw.
    EventMgr::AddListener(EventTypes::ResolveEquipsSuccess, this, &Self::showEquipBagItems);
    EventMgr::AddListener(EventTypes::EquipStrengthenSuccess, this, &Self::onEquipStrengthenSuccess);
    EventMgr::AddListener(EventTypes::UpdateTopInfo, this, &Self::UpdateMoney);
    // The event has to carry the old fight power, as the new one is read in the handler.
    EventMgr::AddListener(EventTypes::ExchangeEquipSuccess, this, &Self::noticeEquipChange);
    EventMgr::AddListener(EventTypes::RefreshTopUIEquipRedpointNotice, this, &Self::checkExchangeEquipRedpoint);
    EventMgr::AddListener(EventTypes::UpdateEquipRedPoint, this, &Self::UpdateRedpoint);
}

void EquipPanel_UICtrl::UpdatePanelData() {
    notice->node().hide();
    roleView->showUnlessTaken(game().Fightrolename);
    showEquipBagItems();
    showWearEquips();
    showFightPower();
    equipbagScroll->setNormalizedPosition({0, 1});
    playShowing();
    checkExchangeEquipRedpoint();
}

void EquipPanel_UICtrl::playShowing() {
    // The timeline is: pause until 0.1 seconds, slots pop until 0.2, pause until 0.3, fight power
    // pops until 0.4.
    Sequence pops = sequence().wait(kShowingBeat);
    for (const auto& slot : slots) {
        // Each slot shrinks at once and not when its tween begins, or it would stand at full size
        // during the first pause.
        slot->node().setLocalScale(0);
        const Tween pop = slot->node().scaleTo(1, kShowingBeat);
        // The first pop is queued after the pause and the others join it, so that all slots grow
        // together.
        slot == slots.front() ? pops.then(pop) : pops.join(pop);
    }
    fightpower->setLocalScale(0);
    // The handle is kept in `showing` so that `clearAnimation` can stop the sequence.
    showing.replace(pops.wait(kShowingBeat).then(fightpower->scaleTo(1, kShowingBeat)));
}

void EquipPanel_UICtrl::showEquipBagItems() {
    const std::vector<EquipData> pieces = goods().GetAllNotWearEquips();
    const auto cells = resizeCellList<EquipGrid>(*equipBags, int(pieces.size()));
    // `resizeCellList` has matched the number of cells to the pieces, so one index serves both.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        cells[i]->showItemInfo(pieces[i], true);
    emptyBagHint->setActive(pieces.empty());
    // With an empty bag there is nothing to put on, so the exchange button is disabled.
    ObjectExtension::setDisable(*allExchangeBtn, pieces.empty());
}

void EquipPanel_UICtrl::showWearEquips() {
    for (const EquipPartType part : kEquipParts)
        showSlot(part);
}

void EquipPanel_UICtrl::showSlot(EquipPartType part) {
    // Slots are counted from 0 and parts from 1. `at` throws if the scene supplies too few slots.
    slots.at(int(part) - 1)->showWearEquipByPart(part, true, true);
}

void EquipPanel_UICtrl::showFightPower() {
    fightPowerTxt->setText(GoodsCenterManager::ItemConvert(DamageManager::getFightPower()));
}

bool EquipPanel_UICtrl::canShowEquipRedpoint(EquipPartType part) {
    const std::optional<EquipData> best = goods().getPartBestEquip(part);
    std::optional<EquipData> worn = goods().GetWearEquipsByPart(part);
    // No candidate means no red point, and a candidate for an empty slot always earns one.
    if (!best || !worn)
        return best.has_value();
    // The worn piece's power is worked out anew before the comparison, on a local copy. An equal
    // power gives no red point.
    worn->calculationFightPower();
    return worn->fightPower < best->fightPower;
}

void EquipPanel_UICtrl::checkExchangeEquipRedpoint() {
    exchangeRedPoint->setActive(std::ranges::any_of(kEquipParts, canShowEquipRedpoint));
}

void EquipPanel_UICtrl::UpdateRedpoint() {
    for (const auto& slot : slots)
        slot->showCanStrengthen();
}

void EquipPanel_UICtrl::UpdateMoney(int money, int /*jewel*/, int /*power*/) {
    // A negative amount leaves the red points as they are; the other two values play no part here.
    if (money >= 0)
        UpdateRedpoint();
}

void EquipPanel_UICtrl::onEquipStrengthenSuccess(EquipPartType part) {
    // `Null` has no slot to redraw, so then only the fight power is refreshed.
    if (part != EquipPartType::Null)
        showSlot(part);
    showFightPower();
}

void EquipPanel_UICtrl::onAllExchangeClick() {
    ObjectExtension::playButtonAudio();
    advanceTutorialAt(GuideStage::OpenWeapon);

    // All six are picked against what is worn now, before any of it changes.
    const int fightPowerOld = DamageManager::getFightPower();
    // The picks are copies, so they stay valid while `WearEquip` changes what is worn and what is
    // in the bag.
    std::vector<EquipData> picks;
    for (const EquipPartType part : kEquipParts)
        if (const auto best = goods().getPartBestEquip(part))
            picks.push_back(*best);
    for (const EquipData& pick : picks)
        goods().WearEquip(pick, false);

    // One call after the last swap reports the whole change: from 1000 to 1250 floats a single
    // +250.
    noticeEquipChange(fightPowerOld);
    // `noticeEquipChange` leaves the exchange red point alone; this event makes the page's own
    // listener check it again.
    EventMgr::DispatchEvent(EventTypes::RefreshTopUIEquipRedpointNotice);
}

void EquipPanel_UICtrl::noticeEquipChange(int fightPowerOld) {
    showWearEquips();
    showEquipBagItems();
    showFightPower();
    // An unchanged power floats nothing. The format always writes the sign, as in "+120" or "-30".
    if (const int change = DamageManager::getFightPower() - fightPowerOld) {
        noticeTxt->setText(fmt::format("战斗力{:+}", change));
        notice->play();
    }
}
