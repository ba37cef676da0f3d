#include "combat/army/ArmyItem.h"
#include "combat/effects/GroundEffManage.h"
#include "combat/hero/PathFollower.h"
#include "combat/hero/TufkaItem.h"
#include "core/audio/SoundManage.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"

using namespace engine;

void TufkaItem::MoveByStick(Vec3 direction, bool isFastSlide) {
    Fight& fight = Fight::get();
    if (fight.isSlowCme || isDead || fight.isGoNexting || isCriing())
        return;
    const Vec3 heading = -normalized(direction);
    node().lookAt(position() + heading);
    if (isFastSlide)
        return;

    isFindAm = false;
    ClearGoDashSeq();
    attackEff(0).hide();
    PlayRun();
    if (!hitMonsTmr.pending())
        moveBy(heading * stride());
    fight.ResetCloseMonsAtk();
    fight.isCrtCloPos = false;
}

void TufkaItem::MoveTowardTarget(const Node& target, Callback onArrival) {
    Debugger::Log("fly11111 MoveTowardTarget..{}", target.name);
    mvtoEnd = withY(target.position(), curMapPosY);
    mvToCb = std::move(onArrival);
    isMvToTgt = true;
}

Vec3 TufkaItem::GetMvtoDir() const {
    return normalized(mvtoEnd - position()) * stride() * Fight::get().planeWalkRatio;
}

void TufkaItem::MoveToTgtUpdate() {
    if (!isMvToTgt || Fight::get().isPaused || isCriing() || isDead)
        return;
    PlayRun();
    moveBy(GetMvtoDir());
    node().lookAt(mvtoEnd);
}

void TufkaItem::GoNextPlaneEnd() {
    Fight::get().isGoNexting = false;
    isMvToTgt = false;
    if (const Callback onArrival = std::exchange(mvToCb, {}))
        onArrival();
}

void TufkaItem::AutoWalkEnd() {
    GoNextPlaneEnd();
    SetTkColliderTrigger(false);
    PlayStand(false, true);
    if (Node* enter = Fight::get().GetEnterObj(Fight::get().curLevel))
        enter->hide();
}

void TufkaItem::SetTkColliderTrigger(bool flag) {
    Debugger::Log("SetTkColliderTrigger..{}", flag);
    node().require<Collider>().setTrigger(flag);
}

void TufkaItem::onCollisionEnter(Collider& other) {
    constexpr float kBumpSeconds = 0.2f;
    if (other.node().get<ArmyItem>())
        hitMonsTmr.replace(after(kBumpSeconds, [] {}));
}

void TufkaItem::onTriggerEnter(Collider& other) {
    Node& touched = other.node();
    if (std::exchange(lastTrigName, touched.name) != touched.name)
        touchMapTrigger(touched);
    if (touched.get<ArmyItem>()) {
        other.setEnabled(false);
        crossColder.emplace_back(other);
    }
}

void TufkaItem::touchMapTrigger(Node& trigger) {
    Fight& fight = Fight::get();
    const std::string& name = trigger.name;
    const bool isExit = name.find("Trig_Exit_") != name.npos;
    if (isExit || name.find("Trig_Enter_") != name.npos) {
        crossLevelLine(trigger, isExit);
    } else if (name.starts_with("Trig_Skill")) {
        trigger.hide();
        fight.SelectBuffDeal();
    } else if (name == "enter" && trigger.parent() && trigger.parent()->name.starts_with("Lv")) {
        AutoWalkEnd();
        fight.SetBorderVisible(true);
    } else if (name == "Trig_Jump") {
        fight.PlayJumpNextDeal();
    } else if (name == "JumpEnd") {
        trigger.hide();
    }
}

// Each of these counts once in a run.
void TufkaItem::crossLevelLine(Node& trigger, bool isExit) {
    if (std::ranges::count(triEntryStrList, trigger.name) > 0)
        return;
    triEntryStrList.push_back(trigger.name);
    const auto level = parseNumber<int>(split(trigger.name, '_').back());
    if (!level) {
        Debugger::LogError("{} does not end in a level number", trigger.path());
        return;
    }
    EventMgr::DispatchEvent(isExit ? EventTypes::ExitLv : EventTypes::EnterLv, *level);
    if (isExit)
        GoNextPlaneEnd();
    trigger.hide();
}

PathFollower& TufkaItem::GetPathFollower() const {
    return node().require<PathFollower>();
}

void TufkaItem::StartCurve() {
    const Fight& fight = Fight::get();
    curAniState = kPathJump;
    curMapPosY = fight.GetCurLvHeight(fight.curLevel + 1);
    GetPathFollower().isStart = true;
    isJumping = true;
    isMvToTgt = isResetPosY = false;
    node().at("Tuowei").show();
    GroundEffManage::Instance().PlayGroundEff("startJump", position());
}

void TufkaItem::PlayJumpSeg(int idx) {
    Debugger::Log("=========主角沿着固定路径移动===PlayJumpSeg====idx=={}", idx);
    animator().play(fmt::format("jump_{}", idx));
}

void TufkaItem::EndCurve() {
    const Fight& fight = Fight::get();
    isJumping = isMvToTgt = false;
    isResetPosY = true;
    node().at("Tuowei").hide();
    GroundEffManage::Instance().PlayGroundEff("startJump", position());
    curMapPosY = fight.GetCurLvHeight(fight.curLevel);
    PlayFallRoll();
}

void TufkaItem::PlayFallRoll() {
    constexpr float kDistance = 12, kTuckSeconds = 0.1f;
    Debugger::Log("player fall.{} {}", curAniState, curMapPosY);
    if (std::exchange(curAniState, kFallRoll) == kFallRoll)
        return;
    const Fight& fight = Fight::get();
    const Vec3 toEntry = normalized(Ref(fight.GetEnterObj(fight.curLevel))->position() - position());
    const Vec3 end = withY(node().localPosition() + toEntry * kDistance, curMapPosY);
    sprintSpd = normalized(end - node().localPosition()) * kDistance * kPhysicsStep * kSprintTmScl;

    ClearAcSeq();
    animator().play("roll");
    SoundManage::PlayFallRollSound();
    acSeq = sequence().wait(kTuckSeconds + sprintTm / kSprintTmScl).call([this] { PlayStand(false, true); });
}

void TufkaItem::PlayJump(float time) {
    constexpr float kClipFrames = 40, kJumpSeconds = 0.5f;
    ClearAcSeq();
    if (std::exchange(curAniState, kJump) == kJump)
        return;
    animator().setSpeed(1 / (time * kClipFrames));
    animator().play("jump");
    after(kJumpSeconds, [this] {
        curAniState = kStand;
        animator().setSpeed(1);
    });
}
