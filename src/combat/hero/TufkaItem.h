#pragma once

#include <bitset>

#include "combat/LivingItem.h"
#include "combat/buffs/BuffCdHelper.h"
#include "combat/hero/AttackRing.h"

namespace engine {
class CharacterMover;
}
class PathFollower;

/// The hero. Each group of operations below has a source file of its own, `TufkaItem<Group>.cpp`.
class TufkaItem : public LivingItem {
public:
    /// His own values of `curAniState`.
    static constexpr int kRun = 2, kRoll = 3, kCombo = 4, kUltimate = 5, kJump = 8, kFallRoll = 9, kPathJump = 11;

    void describe(engine::Fields& fields) override { fields("swordEffObj", swordEffObj); }

    AttackRing ring;
    BuffCdHelper buffCdHelper{*this};
    engine::Ref<engine::Node> prtCleObj;  ///< The aim marker under his feet.
    float lveAtkTotTm = 1;                ///< For this long a stopped combo can be taken up where it ended.
    bool isFindAm = false;                ///< He is walking toward a monster that is out of sight.
    bool isViewDash = false;
    bool isJumping = false;

    bool isHero() const override { return true; }
    void PlayRun() override;
    /// Does nothing during a level change; ends a combo or the ultimate only with `isAtkEnd`. With `isTri` the
    /// animation finishes its move first.
    void PlayStand(bool isAtkEnd, bool isTri);
    bool IsAttacking() const override { return curAniState == kCombo || curAniState == kUltimate; }
    bool IsSprinting() const { return curAniState == kRoll; }
    bool isCriing() const { return curAniState == kUltimate && isAtking; }
    engine::Vec3 GetLastStandPos() const { return lastStandPos; }

    // Travel

    /// One step by the stick, whose direction comes negated. A flick only turns him.
    void MoveByStick(engine::Vec3 direction, bool isFastSlide);
    /// Walks straight on toward the node, until a trigger ends the walk.
    void MoveTowardTarget(const engine::Node& target, engine::Callback onArrival = {});
    engine::Vec3 walkTarget() const { return mvtoEnd; }
    /// The next step of that walk.
    engine::Vec3 GetMvtoDir() const;
    /// As a trigger his body passes through monsters.
    void SetTkColliderTrigger(bool flag);
    PathFollower& GetPathFollower() const;
    void StartCurve();
    void PlayJumpSeg(int idx);
    void EndCurve();
    /// A hop on the spot.
    void PlayJump(float time);

    // Combo

    /// Attacks the nearest monster, dashes at it or walks toward it.
    void HeroAttackMonster();
    /// Drops whatever combo, fall roll or ultimate is running. Hits that are under way still land.
    void ClearAcSeq();
    void ClearStopAtkEndTmr() { stopAtkEndTmr.cancel(); }
    /// Whether a bare-hand monkey of the first row stands in the ring.
    bool HasCloseMonsterInRange() const;
    /// Frees him from the spot on which the last segment ends.
    void ClearResetAtkTmr4();
    /// The seconds of the clip that he plays.
    float GetTotalFrame() const;
    /// Turns running sums of seconds back into the single durations.
    static std::vector<float> CalSegmentTms(std::span<const float> sums);
    /// Calls back halfway through each segment up to `lastSegment`, at the speed of his animation.
    void SegAttackCallback(int lastSegment, const std::function<void(int)>& onSegment);

    // Moves

    /// The roll's time and its distance before buffs.
    void SetConfigData(float pSprintTm, float pSprintDis);
    /// The dodge roll.
    void PlaySprint();
    void ClearSprintTmr() { sprintStepsLeft = 0; }
    /// Drops whatever sequence is left running under a roll.
    void CorrectCollsion();
    /// The ultimate.
    void PlayCriAtk();
    /// A thunderclap around him, if he has the thunder roll.
    void ThunderSprintDeal();

    // Life

    /// He is invincible while any of these protects him.
    enum class Guard { Roll, Revive, Ultimate };
    void SetInvincible(Guard guard, bool flag);
    bool isInvinc() const override { return guards.any(); }
    void Revive();
    /// The heals of his skills: for a kill, for a cleared level, and before a boss.
    void RecoverHp();
    void RecoverLevelHp();
    void RecoverPreBossHp();

    // Buffs

    /// Takes `buffList` from the skills picked in this run.
    void RefreshBuffList();
    /// The look and the one-time effect of a skill just picked; after `RefreshBuffList`.
    void AddBuffToHero(int buffId);
    enum class BuffLook { Fire, Ice, Thunder, Heal, Invincible };
    /// Showing a look plays it from its start.
    void SetBuffLook(BuffLook look, bool flag);
    /// Whether a skill picked in this run shows the look, whatever a passing buff does with it.
    bool skillsHoldLook(BuffLook look) const;

private:
    static constexpr int kSegments = 4;
    static constexpr float kSprintTmScl = 2;

    void onCreate() override;
    void onPhysicsStep() override;
    void onDestroy() override { buffCdHelper.clear(); }
    void hideEffects();
    void standIfStuck();
    void correctState();
    bool mayTurn() const override { return !Fight::get().IsMoveStick() && !IsAttacking(); }
    void moveBy(engine::Vec3 displacement);
    engine::Vec3 facing() const { return node().localRotation() * engine::kForward; }

    engine::Vec3 lastStandPos{0};
    float crtStdAccTm = 0;
    engine::Tween acSeq;  ///< The combo, the fall roll or the ultimate.

    // Travel
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(engine::Collider& other) override;
    void touchMapTrigger(engine::Node& trigger);
    void crossLevelLine(engine::Node& trigger, bool isExit);
    void MoveToTgtUpdate();
    void GoNextPlaneEnd();
    void AutoWalkEnd();
    void PlayFallRoll();

    bool isMvToTgt = false;
    engine::Vec3 mvtoEnd{0};
    engine::Callback mvToCb;
    engine::Timer hitMonsTmr;  ///< Pending for a moment after he has bumped into a monster.
    std::string lastTrigName;
    std::vector<std::string> triEntryStrList;
    std::vector<engine::Ref<engine::Collider>> crossColder;  ///< Switched off until his next roll ends.

    // Combo
    void AttackArmyInRange(engine::Vec3 target, bool isSingle);
    void PlayAttack(bool isSingle);
    void startSegment(int segment);
    void PlayAttackDeal(int segment);
    void ResetInAttackTm(int segment);
    void SetAttackEff(int segment);
    void CorrectAttackEff3();
    engine::Node& attackEff(int segment) const { return *attackEffObjs.at(size_t(segment)); }
    void TriggerHurtDeal(int segment);
    std::vector<ArmyItem*> CalInRangeTsfs(int segment) const;
    void MonsterGetHurt(int segment);
    void updateComboWindow();
    void updateStopRequest();
    void StopAttack();
    void AttackEndDeal();
    float attackSpeed() const;

    float eyeView = 0;
    std::array<engine::Ref<engine::Node>, kSegments> attackEffObjs;
    int curAtkSeg = -1;               ///< The segment being played.
    int staAtkIdx = 0;                ///< Where the next combo starts,
    int curAtkWtIdx = kSegments - 1;  ///< and where this one ends.
    float curAtkAccTm = 0, lveAtkAccTm = 0;
    bool isInAttackTm = false;
    bool isCortAtk4 = false;  ///< Late in the last segment he is pinned to his place.
    int curSegSdId = 0;
    engine::Timer stopAtkEndTmr, atkShkTmr4, atkEffTmr3;
    engine::Tween atkSegSeq;

    // Moves
    void startRoll();
    void endRoll();
    void QuitSprintState();
    void InViewDashDeal(ArmyItem& monster, float distance);
    void ClearGoDashSeq();
    void updateRollAndDash();
    void showUltimateEffects(bool flag);
    void CriAttackHurt();
    void endUltimate();

    float sprintTm = 0.1f, sprintDis = 15;
    bool isNorSprint = false;
    engine::Vec3 sprintSpd{0}, indashSpd{0};  ///< Displacements per physics step.
    engine::Ref<engine::Node> swordEffObj;
    int sprintStepsLeft = 0;  ///< Physics steps until the roll ends.
    engine::Tween dashAtkSeq, criHurtSeq;

    // Life
    float receiveHit(const Hit& hit) override;
    void AttackToDieDeal(const Hit& hit) override;
    void JudgeMonsAttackDisDeal(const Hit& hit);
    float CalHeroAddtionDamage(const Hit& hit) const;
    void HeroHurtFlick();
    void SetPolySurfaceColor(engine::Color colour);
    void PlayDie() override;
    void heal(float share);

    std::bitset<3> guards;
    engine::Timer heroFlkTmr, reviveGuardTmr;

    // Buffs
    void onCriticalRoll() override;
    void AddMaxHpBuff();
    void afflict(ArmyItem& monster) const;

    bool giveMonsSlowRate = false, giveMonsSlowAtk = false, giveMonsContHurt = false;
};
