#pragma once

#include "combat/Fight.h"
#include "combat/Hit.h"
#include "combat/bars/HpViewHelp.h"

namespace engine {
class Animator;
class Visual;
}  // namespace engine

/// What the hero (`TufkaItem`) and the monsters (`ArmyItem`) share: stats, a state, an HP bar, and the rules by
/// which a hit is rolled and taken.
class LivingItem : public engine::Component {
public:
    /// The values of `curAniState` that every creature has; each class adds its own.
    static constexpr int kStand = 1, kDead = 6, kHurt = 7;

    /// How far a flinching monster is pushed, and so how much further the later blows of a combo reach.
    static constexpr float kHitBackDistance = 1.5f;

    /// The height of the ground in the current level.
    static inline float curMapPosY = 0;

    int _liveId = 1;  ///< The id of its table row.
    int curAniState = kStand;
    bool isDead = false;
    bool isAtking = false;
    bool isHurting = false;        ///< Flinching; the hero never is.
    bool isUpdateHpPos = true;     ///< The HP bar follows the body.
    bool isResetPosY = true;       ///< The body is held to the ground.
    float acAtkIntvOffset = 0;     ///< Added to the factor on its attack intervals, also on those of the hero's combo.
    std::vector<int> buffList;     ///< The picked skills' buffs; only the hero has any.
    std::vector<int> eqpBuffList;  ///< The worn equipment's buffs; monsters roll with them too.

    virtual bool isHero() const { return false; }
    engine::Animator& animator() const;
    engine::Vec3 position() const { return node().position(); }

    // HP

    /// Binds a bar, after `Init`. The level updates the returned view in every physics step.
    HpViewHelp& InitHpUI(engine::Node& hpui, bool isMons);
    HpViewHelp& GetViewHelp() const { return *engine::Ref(hpViewhelp.get()); }
    /// Null once the bar has been given back.
    engine::Node* GetHpItem() const { return hpViewhelp ? hpViewhelp->bar() : nullptr; }
    int GetCurHp() const { return GetViewHelp().curHp; }
    float GetMaxHp() const { return maxHp; }
    /// Alive again with a full bar.
    void ResetData();

    // Hits

    /// Rolls the strength of an outgoing hit; positive.
    float CalCritHuntVal();
    /// Hits with a fresh roll times `dmgTimes`. A melee or ranged hit names this creature as the attacker.
    void strike(LivingItem& victim, float dmgTimes, AttackType type);
    void OnAttack(const Hit& hit);
    /// Dies at 0.
    void ChangeHp(int delta);
    virtual bool isInvinc() const { return false; }

    // Moving

    virtual void PlayRun() {}
    virtual bool IsAttacking() const { return false; }
    /// Turns to the point and goes on with `then`; does neither when dead.
    void RotatetodAndDeal(engine::Vec3 point, const engine::Callback& then);
    /// One step toward the point, unless it is attacking.
    void GoTowardArmy(engine::Vec3 target, bool playRun = true);
    /// A step toward the point, whatever it is doing; `strides` scales its length.
    void MoveTarget(engine::Vec3 target, float strides = 1);
    /// The distance to the wall ahead if that is above `minLen` and within `maxLen`; else `maxLen`.
    float CalRayDistance(engine::Vec3 direction, float maxLen, float minLen) const;
    /// Keeps only the yaw.
    void CorretEng();
    void ResetPositonY();
    static bool JudgeIsHitBorder(const engine::Collider& other);

protected:
    /// Takes the columns that hero and monster rows share.
    template <class Row>
    void takeStats(const Row& row) {
        _liveId = row.id;
        attackRange = row.range;
        attackIntv = row.att_rate;
        oriMaxHp = maxHp = float(row.life);
        attack = float(row.attack);
        moveSpeed = row.move_speed;
        critRatio = row.critical;
        critAttack = row.cri_dmg;
        beginLife();
    }

    void UpdateHpPos();
    /// A life as its HP bar counts it, in an int: a boss's life times its level's growth can pass the top.
    static float heldLife(double life);
    /// The distance of one walking step: a fixed share of its speed, whatever the step's length.
    float stride() const { return moveSpeed * kWalkRatio; }
    /// The meshes that flash when it is hit.
    std::vector<engine::Ref<engine::Visual>> findSurfaces() const;

    /// Shows and shapes a hit before it changes the HP, and gives what is left of its amount.
    virtual float receiveHit(const Hit& hit) = 0;
    /// After the HP has changed.
    virtual void AttackToDieDeal(const Hit&) {}
    virtual void PlayDie() = 0;
    /// After `PlayDie`.
    virtual void onKilled() {}
    virtual void onCriticalRoll() {}
    virtual bool mayTurn() const { return true; }

    float attackRange = 0, attackIntv = 0, attack = 0, moveSpeed = 1;
    float oriMaxHp = 1, maxHp = 1;
    float critRatio = 0, critAttack = 0;
    float hpPosDeltaY = 0;   ///< Extra height of its HP bar on the screen.
    bool curIsCrit = false;  ///< Its last roll was critical.

private:
    static constexpr float kWalkRatio = 0.02f;
    void beginLife();
    /// The node that has the model: its child "look", or else its own.
    engine::Node& look() const;

    mutable engine::Ref<engine::Animator> _ani;
    std::unique_ptr<HpViewHelp> hpViewhelp;
};
