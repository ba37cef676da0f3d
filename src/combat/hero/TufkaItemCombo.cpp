#include <numeric>

#include "combat/army/ArmyItem.h"
#include "combat/buffs/BuffManage.h"
#include "combat/hero/TufkaItem.h"
#include "config/Saturated.h"
#include "config/tables/SkillTables.h"
#include "core/Util.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/anim/Animator.h"
#include "engine/anim/particles/ParticleEffect.h"

using namespace engine;

namespace {

struct Segment {
    float seconds;
    float halfAngle;
};
constexpr std::array<Segment, 4> kComboSegments{{{0.3f, 60}, {0.3f, 60}, {0.3f, 60}, {1.5f, 180}}};

constexpr int kGroundBlow = 2;  // its effect stays where it was played
constexpr int kSpin = 3;        // it sounds with each hit, and ends on the spot

/// A blow reaches this much further, in units and in degrees, than it seems to.
constexpr float kGrace = 3;

const Segment& segmentAt(int index) {
    return kComboSegments.at(size_t(index));
}

}  // namespace

void TufkaItem::HeroAttackMonster() {
    Fight& fight = Fight::get();
    if (isDead || fight.isGoNexting)
        return;
    ArmyItem* monster = fight.GetNearAmry();
    if (!monster && std::exchange(isFindAm, false))
        PlayStand(false, true);  // the last one fell while he was on his way to it
    if (!monster || isViewDash || isCriing())
        return;

    const float distance = glm::distance(position(), monster->position());
    isFindAm = distance > eyeView;
    if (distance <= attackRange)
        AttackArmyInRange(monster->position(), false);
    else if (distance <= eyeView)
        InViewDashDeal(*monster, distance);
    else
        GoTowardArmy(monster->position());
}

void TufkaItem::AttackArmyInRange(Vec3 target, bool isSingle) {
    if (!isAtking)
        RotatetodAndDeal(target, [=, this] { PlayAttack(isSingle); });
}

// The skills that speed him up add to his pace; the burst after a critical shortens his intervals by its share.
float TufkaItem::attackSpeed() const {
    return (1 + BuffManage::GetAttackRate(buffList)) / (1 + acAtkIntvOffset);
}

void TufkaItem::PlayAttack(bool isSingle) {
    if (IsAttacking())
        return;
    if (isSingle || !isInAttackTm) {
        staAtkIdx = 0;
        curAtkWtIdx = isSingle ? 0 : kSegments - 1;
    }
    ClearAcSeq();
    curAtkSeg = -1;
    isAtking = true;
    curAniState = kCombo;
    animator().setSpeed(attackSpeed());

    Sequence combo = sequence();
    for (int segment = staAtkIdx; segment <= curAtkWtIdx; ++segment)
        combo.call([=, this] { startSegment(segment); }).wait(segmentAt(segment).seconds);
    acSeq = combo.call([this] { AttackEndDeal(); });
}

void TufkaItem::startSegment(int segment) {
    PlayAttackDeal(segment);
    TriggerHurtDeal(segment);
}

void TufkaItem::PlayAttackDeal(int segment) {
    constexpr float kSpinTravelSeconds = 1;
    ResetInAttackTm(segment);
    curAtkSeg = segment;
    if (Fight::get().isGoNexting)
        return;

    animator().play(fmt::format("attack{}", segment + 1));
    if (segment == kSpin) {
        atkShkTmr4.replace(after(kSpinTravelSeconds, [this] {
            isCortAtk4 = true;
            lastStandPos = position();
        }));
    } else {
        curSegSdId = SoundManage::PlayDogSegAttackSound(segment + 1);
    }
    SetAttackEff(segment);
    BuffManage::AddWave(buffCdHelper, *this, buffList, position(), node().euler());
    curAtkAccTm = 0;
}

void TufkaItem::ResetInAttackTm(int segment) {
    isInAttackTm = segment < curAtkWtIdx;
    staAtkIdx = isInAttackTm ? segment + 1 : 0;
    lveAtkAccTm = 0;
}

void TufkaItem::ClearResetAtkTmr4() {
    isCortAtk4 = false;
    atkShkTmr4.cancel();
}

void TufkaItem::SetAttackEff(int segment) {
    constexpr float kLingerSeconds = 1.5f;
    Node& effect = attackEff(segment);
    if (segment == kGroundBlow) {
        CorrectAttackEff3();
        effect.setParent(&Fight::get().node());
        atkEffTmr3.replace(after(kLingerSeconds, [this] { CorrectAttackEff3(); }));
    }
    effect.show();
    setParticleSpeed(effect, attackSpeed());
    restartParticles(effect);
}

void TufkaItem::CorrectAttackEff3() {
    Node& effect = attackEff(kGroundBlow);
    effect.setParent(&node());
    effect.setLocalPosition(kZero);
    effect.setLocalRotation(kNoRotation);
}

// No handle is kept: a blow that has begun lands, whatever becomes of the combo.
void TufkaItem::TriggerHurtDeal(int segment) {
    const CfgSkillMelee& row = CfgSkillMelee::byId(segment + 1);
    Sequence hits = sequence();
    for (int hit = 0; hit < std::max(row.dmg_count, 1); ++hit) {
        hits.wait((hit == 0 ? row.dmg_trig : row.segment_time) / attackSpeed()).call([=, this] {
            MonsterGetHurt(segment);
            if (segment == kSpin)
                curSegSdId = SoundManage::PlayDogSegAttackSound(segment + 1);
        });
    }
}

std::vector<ArmyItem*> TufkaItem::CalInRangeTsfs(int segment) const {
    const float reach = (segment > 0 ? kHitBackDistance : 0) + attackRange + kGrace;
    std::vector<ArmyItem*> inReach = Fight::get().monsters();
    std::erase_if(inReach, [&](const ArmyItem* monster) {
        return angleBetween(monster->position() - position(), facing()) > segmentAt(segment).halfAngle + kGrace ||
               Util::CalTwoPositionLen(monster->position(), position()) > reach;
    });
    return inReach;
}

void TufkaItem::MonsterGetHurt(int segment) {
    const std::vector<ArmyItem*> inReach = CalInRangeTsfs(segment);
    Debugger::Log("MonsterGetHurt..{}", inReach.size());
    for (ArmyItem* monster : inReach) {
        if (monster->isDead)
            continue;  // it fell with its boss, earlier in this blow
        float damage = CalCritHuntVal();
        if (monster->isBoss) {
            damage *= 1 + BuffManage::GetBossDmgUpRate(Fight::get().combid());
            damage += damage * BuffManage::GetEquipTotalToBossHurt(eqpBuffList);
        }
        monster->OnAttack({.amount = -damage, .isFlyTt = false});
        if (!monster->isDead)
            afflict(*monster);
        monster->GetViewHelp().MonsHurtFlyText(Saturated::truncated(damage), HurtType::Yellow, curIsCrit);
    }
}

void TufkaItem::updateComboWindow() {
    if (isInAttackTm && (lveAtkAccTm += deltaTime()) > lveAtkTotTm) {
        isInAttackTm = false;
        staAtkIdx = 0;
    }
}

void TufkaItem::updateStopRequest() {
    if (!isAtking)
        return;
    curAtkAccTm += deltaTime();
    if (!isFindAm && std::exchange(Fight::get().isStopAtk, false))
        StopAttack();
}

// The running segment plays out; if none has begun, he still strikes once.
void TufkaItem::StopAttack() {
    if (isCriing())
        return;
    const float left = curAtkSeg >= 0 ? segmentAt(curAtkSeg).seconds - curAtkAccTm : 0;
    const bool unstarted = acSeq.running() && curAtkSeg < 0;
    acSeq.kill();
    if (unstarted)
        startSegment(0);
    stopAtkEndTmr.replace(after(left, [this] {
        if (isAtking && !isCriing())
            AttackEndDeal();
    }));
}

void TufkaItem::AttackEndDeal() {
    animator().setSpeed(1);
    isAtking = isViewDash = false;
    isUpdateHpPos = true;
    curAtkAccTm = 0;
    PlayStand(true, true);
    Fight::get().ResumeGoNextPlace();
}

void TufkaItem::ClearAcSeq() {
    acSeq.kill();
    animator().setSpeed(1);
}

bool TufkaItem::HasCloseMonsterInRange() const {
    return std::ranges::any_of(Fight::get().monstersWithin(AttackRing::radius(), position()),
                               [](const ArmyItem* monster) { return monster->_liveId == 1; });
}

float TufkaItem::GetTotalFrame() const {
    return animator().clipLength();
}

std::vector<float> TufkaItem::CalSegmentTms(std::span<const float> sums) {
    std::vector<float> durations(sums.size());
    std::adjacent_difference(sums.begin(), sums.end(), durations.begin());
    return durations;
}

void TufkaItem::SegAttackCallback(int lastSegment, const std::function<void(int)>& onSegment) {
    Sequence calls = sequence();
    for (int segment = 0; segment <= lastSegment; ++segment) {
        const float half = segmentAt(segment).seconds / 2 / animator().speed();
        calls.wait(half).call([=] { onSegment(segment); }).wait(half);
    }
    atkSegSeq.replace(calls);
}
