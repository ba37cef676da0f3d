#pragma once

#include "combat/LivingItem.h"
#include "combat/army/Debuffs.h"
#include "combat/army/SkillSlots.h"

/// A monster as a combatant: how it takes hits and dies, its cooldowns, its reach and its retreat. What it does with
/// them is up to the classes of `enemies/`. Monsters are pooled: showing the node starts a new life, and hiding it
/// cancels every timer and sequence that it owns.
class ArmyItem : public LivingItem {
public:
    enum class Rank { Normal = 2, Elite = 3, Boss = 4 };

    static float GetMonsterAttackDis(int monsId);
    static Rank GetMonsterType(int monsId);

    /// Takes its stats from its table row and the level; called at every spawn.
    virtual void Init(int liveId);
    /// The bar has gone back to the level. The numbers that float over it finish where they are.
    void ReleaseHpUI() { GetViewHelp().release(); }

    Rank liveType = Rank::Normal;
    bool isBoss = false;
    bool IsUpEliteMonster() const { return GetMonsterType(_liveId) >= Rank::Elite; }

    // Being hit

    Debuffs debuffs{*this};
    HurtType curDamageType = HurtType::Yellow;  ///< Of its next number; it stays until someone changes it.

    /// A hit whose number has a colour of its own.
    void OnAttack(const Hit& hit, HurtType colour);
    using LivingItem::OnAttack;
    void KillSelf() { OnAttack({.amount = -maxHp}); }
    void SetParalyState(float seconds) { debuffs.SetParalyState(seconds); }
    bool IsParalyState() const { return debuffs.isParalysis(); }

    // Hitting

    void hitHero(float dmgTimes, AttackType type);

    // Cooldowns

    SkillSlots skills;
    int curSkillType = 1;  ///< Selects the reach, whichever skill is drawn.
    float atkIntvAcc = 0;  ///< What is left of the attack cooldown.

    /// Starts the attack cooldown; after a flinch, half of it.
    void SetAttackCD(bool isHurt);
    bool IsAttackCD() const { return atkIntvAcc > 0; }
    virtual void CalNextSkill() { curSkillType = 1; }
    /// Takes the next of the ten warning materials, 1..10.
    int AddHintMatId();

    // Reach

    float lastPlayerDis = 0;  ///< Where the hero was when he was last in reach.

    virtual float GetCurAttackRange() const { return attackRange; }
    /// Compares whole units, and holds for as long as the hero has hardly moved.
    bool IsPlayerInRange();
    /// Distances in these two are in its own space, and so divided by its scale.
    bool IsPlayerInSetorRange(float atkSetorAng) const;
    bool IsPlayerInHitGrdRange(float hitGrdOffset, bool isSkill) const;

    // Moving

    bool isUpdateRot = true;   ///< It faces the hero between attacks.
    bool isBackMap = false;    ///< It has just run into a border.
    bool isAdjAtkPos = false;  ///< It is retreating to `adjAtkEndPos`.
    engine::Vec3 adjAtkEndPos{0};

    virtual void PlayStand();
    void UpdateRotToPlayer();
    /// Picks a point to retreat to.
    void StartAdjAtkPos();
    /// The gate of a decision: false, and retreating, for as long as the attack cooldown runs.
    bool AdjPosUpdate();
    /// One step of the retreat.
    void ProcessAdjAtkPos(const engine::Callback& onArrival = {});
    /// After touching a border while running: switches the collider off, until its owner switches it on.
    void MonsTriBorderDeal(engine::Collider& collider, int runState, const engine::Callback& then = {});
    /// Gives up the place that it has claimed around the hero, if it claims any.
    virtual void ResetCurAtkPos() {}
    /// Its body is a trigger, as in a charge: it runs through the hero instead of bumping into him.
    bool passesThrough() const;

protected:
    /// Resets it for a new life.
    virtual void InitCommon();
    virtual void PlayMonsDieSound();
    void PlayDie() override;

    /// The upkeep: skill cooldowns, HP bar, attack cooldown, debuffs. A class adds its own step after it.
    void onPhysicsStep() override;
    void onEnable() override { InitCommon(); }
    void onDisable() override;
    /// Takes the damage of a registered contact trigger.
    void onTriggerEnter(engine::Collider& other) override;

    bool hasHurtSte = true;     ///< An ordinary one flinches when it is hit.
    float onHitEffHt = 2;       ///< Height of the hit spark,
    float onHitHorRids = 0.5f;  ///< and how far toward the hero it is.

private:
    struct Surface {
        engine::Ref<engine::Visual> mesh;
        engine::Color colour;
    };

    float receiveHit(const Hit& hit) override;
    void AttackToDieDeal(const Hit& hit) override;
    void onKilled() override;
    void flinch(bool hitBack);
    void MonsHurtFlick();
    void brightenSurfaces(float amount);
    void slowMotionForBoss();
    void leaveFight();

    std::vector<Surface> surfaces;
    bool lastAtk = false;
    engine::Timer sfsTmr, hurtTmr, bordTmr;
    engine::Tween hurtFzSeq;
};
