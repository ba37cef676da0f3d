#pragma once

#include "combat/army/SkillSlots.h"
#include "engine/scene/Node.h"

class Monster;

/// What a monster's class says about one of its skills.
struct Move {
    int id = 0;     ///< Its row in the skill's table.
    int state = 0;  ///< The monster's `curAniState` while it runs; 0 leaves the state alone.
    const char* clip = nullptr;
    // Children of the monster; any may be left out.
    const char* warning = nullptr;
    const char* windUpEffect = nullptr;
    const char* blowEffect = nullptr;
};

/// One way of attacking, carried out for the monster that owns it. Its timers and sequences are the monster's, and so
/// end when the monster goes back to its pool.
class Skill {
public:
    virtual ~Skill() = default;

    /// Starts it if the hero is in reach, else closes in.
    void AttackDeal();
    /// Starts it, unless the monster is in its state already.
    void play();

    void addWindUpEffect(engine::Node& effect) { windUpEffects.emplace_back(effect); }

    /// The clips and triggers that it plays on the monster's animator.
    virtual std::vector<std::string_view> animations() const;

    virtual float coolTime() const = 0;
    /// The monster's reach for as long as its `curSkillType` selects this skill.
    virtual float reach() const;
    virtual bool heroInReach() const;
    bool holdsState() const;

    /// Every physics step.
    virtual void Update() {}
    /// Unless a kind says otherwise, what has begun runs on.
    virtual void onOwnerDeath() {}
    /// At every spawn: nothing of it shows, and nothing is under way.
    virtual void reset() { hideEffects(); }

    int slot = SkillSlots::kNone;

protected:
    /// The trigger of the monsters that throw or shoot, which fires their attack clip.
    static constexpr const char* kAttackTrigger = "toAttack";

    Skill(Monster& owner, const Move& move);

    virtual void begin() = 0;
    /// Rolls the next reach, and hands the monster back to its cycle.
    void end();

    void faceHero();
    /// Plays the clip and the wind-up's effects.
    void windUp();
    void hideEffects();
    /// The monster's scale. Some reaches count in its own units, and are this much longer in the world.
    float ownerScale() const;

    Monster& owner;
    const Move move;
    std::vector<engine::Ref<engine::Node>> windUpEffects;
    engine::Ref<engine::Node> blowEffect;
};
