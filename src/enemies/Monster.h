#pragma once

#include "combat/army/ArmyItem.h"
#include "enemies/skills/Skill.h"

class SkillDashControl;

/// The attack cycle that all monsters share: draw a skill that is ready, close in on the hero, use it, and retreat
/// until the attack cooldown is over. A class says which skills it learns and where it departs from the cycle.
class Monster : public ArmyItem {
public:
    /// Elites and bosses also grow.
    void Init(int liveId) override;

    /// The decision of one physics step. Nothing is decided during a pause or the hero's ultimate.
    virtual void MonsterAttackHero();
    /// Whether an attack may start now; if the hero is out of reach it takes a step toward him instead.
    bool closeIn(bool heroInReach);
    /// What follows every skill: standing, the cooldowns and the retreat.
    virtual void endSkill(int slot);

    /// The reach of the skill that `curSkillType` selects, which need not be the skill that is drawn.
    float GetCurAttackRange() const override;
    void CalNextSkill() override;
    /// The reach in its table row.
    float rowRange() const { return attackRange; }

    bool IsAttacking() const override;
    void PlayRun() override;
    void PlayStand() override;

    /// What the engine does when it creates the monster: its class learns its skills, which find the children that they
    /// use, and throws if one is missing. For the content checker, which looks at templates that never come to life.
    void setUp() { onCreate(); }
    /// The clips and triggers that its class and its skills play by name, beside those that every creature has.
    std::vector<std::string_view> animations() const;

    /// Slot by slot, then those without a slot.
    const std::vector<std::unique_ptr<Skill>>& repertoire() const { return known; }

protected:
    /// Where the classes differ in body and habit.
    struct Traits {
        int runState = 3;
        const char* runClip = "run";
        bool standsByTrigger = false;
        const char* standNote = "";  ///< Ends the line that it logs when it stands.
        bool watchesHero = false;    ///< It keeps facing the hero unless it retreats.
        bool recoversTwiceAsFast = false;
        bool diesLikeBoss = false;
    };

    /// Adds a skill in the next slot.
    template <class Kind, class... Args>
    Kind& learn(const Move& move, Args&&... args) {
        Kind& skill = learnWithoutSlot<Kind>(move, std::forward<Args>(args)...);
        skill.slot = skills.add(skill.coolTime());
        return skill;
    }
    /// Adds a skill that is never drawn; such skills are learnt last.
    template <class Kind, class... Args>
    Kind& learnWithoutSlot(const Move& move, Args&&... args) {
        return static_cast<Kind&>(
            *known.emplace_back(std::make_unique<Kind>(*this, move, std::forward<Args>(args)...)));
    }
    Skill& skillIn(int slot) const { return *known.at(size_t(slot)); }

    /// Whether this physics step makes a decision at all.
    virtual bool mayDecide() const { return !IsAttacking(); }
    /// Whether the fight or a paralysis holds it still.
    virtual bool isHeld() const;
    /// The decision of a monster that is free to attack.
    virtual void chooseAttack();

    void InitCommon() override;
    void PlayDie() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(engine::Collider& other) override { touch(other); }

    Traits traits;

private:
    void PlayMonsDieSound() override;
    void touch(const engine::Collider& other);
    /// Null if it has no charge.
    const SkillDashControl* charge() const;

    std::vector<std::unique_ptr<Skill>> known;
    float rankSize = 1;  ///< The factor that its looks have been scaled by.
};
