// What the stick's gestures make the hero do: a tap attacks, a flick rolls, a hold walks.

#include "combat/hero/TufkaItem.h"
#include "core/log/Debugger.h"
#include "level/LevelManger.h"
#include "level/UILevelMgr.h"
#include "level/stick/DynamicJoystick.h"

using namespace engine;

namespace {

/// Null until the HUD is up.
Joystick* stick() {
    return UILevelMgr::instance->fixedJoystick.get();
}

}  // namespace

// The stick is used without a null check here, unlike in the methods below, so call this once the
// HUD has set `fixedJoystick`.
void LevelManger::SetJoyStickConfig() const {
    stick()->toMvInTm = stickToMoveTm;
    stick()->clickMaxInTm = leaveCtnClkTm;
}

void LevelManger::obeyStick() {
    if (stick() && stick()->IsConClick)
        tkItem->HeroAttackMonster();
    followStick();
}

bool LevelManger::IsMoveStick() const {
    constexpr float kLeastPushSquared = 0.1f;
    // The squared length is compared, which saves a root: the push has to exceed about 0.32. A
    // stick at (0.3, 0) gives 0.09 and is ignored, (0.3, 0.2) gives 0.13 and moves him.
    return stick() && glm::dot(stick()->Direction(), stick()->Direction()) > kLeastPushSquared;
}

void LevelManger::followStick() {
    // Both axes are turned round for the world: a stick pushed fully up, (0, 1), becomes the
    // direction (0, 0, -1).
    if (IsMoveStick())
        tkItem->MoveByStick(-Vec3(stick()->Horizontal(), 0, stick()->Vertical()), stick()->IsFastSlide);
}

bool LevelManger::IsHeroFinding() const {
    return tkItem->isFindAm;
}

void LevelManger::OnPlayerPrint() {
    Debugger::Log("tufka---抬手触发闪避---");
    if (tkItem)
        tkItem->PlaySprint();
}

void LevelManger::OnJoySticksUp(bool isAtkEnd) {
    if (isGoNexting || isAtkEnd)
        isStopAtk = true;
    else if (!tkItem->IsSprinting())
        tkItem->PlayStand(false, true);
}

void LevelManger::OnSetPlayPrintVis(bool vis) {
    // `PlayerGoNextPlace` hides this object for the walk, and the check keeps a late touch from
    // showing it again.
    if (!isGoNexting && !tkItem->isCriing())
        tkItem->prtCleObj->setActive(vis);
}
