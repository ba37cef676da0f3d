#pragma once

#include "config/BuffRange.h"
#include "engine/scene/Node.h"

class ArmyItem;
class TufkaItem;
struct CfgAbility;

/// The fight that is under way, as its creatures, buffs and the tutorial see it: who is in it, and what they ask of
/// the level, its map and its HUD. Creatures and effects hang under its node.
class Fight : public engine::Component {
public:
    Fight() { running = this; }
    /// Throws outside a fight.
    static Fight& get() { return *running; }
    static Fight* find() { return running.get(); }

    // Who is in it

    engine::Ref<TufkaItem> tkItem;
    /// The live monsters in spawn order. A kill changes the list, so hit from `monsters()`.
    std::vector<engine::Ref<ArmyItem>> armyItems;
    /// The skills picked in this run.
    std::vector<const CfgAbility*> mycfgAbilities;

    engine::Node& player() const;
    /// A copy of `armyItems` without its empty entries.
    std::vector<ArmyItem*> monsters() const;
    /// Those strictly closer than `radius` to a point.
    std::vector<ArmyItem*> monstersWithin(float radius, engine::Vec3 point) const;
    bool lists(const ArmyItem& monster) const;
    /// The monster nearest to the hero, if any is within 100. Among equally near ones the last choice stays.
    ArmyItem* GetNearAmry();
    bool IsPlayerCriing() const;
    /// One hit of the ultimate.
    void AllArmyGetHurtOnce(float damage);
    /// Frees the places that bare-hand monkeys have claimed around the hero.
    void ResetCloseMonsAtk();
    /// While `isCrtCloPos`, puts monsters that crowd into the hero back at arm's length, all but those that pass
    /// through him.
    void CorrectCloseMonsPos();

    // What is going on

    bool isPaused = false;      ///< Stops decisions and travel, but no timer or tween.
    bool isSlowCme = false;     ///< The close-up of a boss's death.
    bool isGoNexting = false;   ///< The hero is being taken to the next level.
    bool isBornEffing = false;  ///< The hero's entrance.
    bool isGoSettle = false;    ///< The run is decided.
    bool isCrtCloPos = true;    ///< The crowd is kept off the hero.
    bool isStopAtk = false;     ///< The stick asks the hero to end his combo.
    int curLevel = 1;
    float playerCriTm = 5;               ///< Seconds that the ultimate lasts.
    float planeWalkRatio = 0.1f;         ///< Factor on the hero's speed between levels.
    engine::Ref<engine::Node> testBall;  ///< Marks the latest retreat point.

    // The level

    enum class Prop { Life = 1, Attack = 2 };
    /// The level's factor on its monsters' life or attack.
    virtual float GetMonsPropAddVal(Prop type) const = 0;
    /// The element combinations granted in this run.
    virtual BuffIds combid() const = 0;
    /// Spends energy if negative; otherwise charges one hit's worth.
    virtual void AddSkillEnergy(float subVal) = 0;
    virtual void SetGamePauseState(bool flag) = 0;
    /// Takes a killed monster off the list, and its HP bar back (`ArmyItem::ReleaseHpUI`).
    virtual void RemoveArmyTsf(ArmyItem& monster) = 0;
    virtual void DespawnMonsterToPool(ArmyItem& monster) = 0;
    enum class CloseUp { Begin = 1, End = 2 };
    virtual void MainCameraMoveClose(CloseUp type, float seconds) = 0;
    /// Opens the skill pick.
    virtual void SelectBuffDeal() = 0;
    virtual void PlayJumpNextDeal() = 0;
    /// The hero is free again, after an attack, a roll or a revive: a postponed travel may start.
    virtual void ResumeGoNextPlace() = 0;
    /// The ultimate is over: a wave that was held back may come.
    virtual void ResumeNextWave() = 0;
    /// Opens the revive offer with the number of levels left, hides the close-up camera and pauses.
    virtual void OfferRevive() = 0;
    /// Shows the tutorial's next step if it is at that stage.
    virtual void ShowNovGuide(int type) = 0;
    /// Makes the hero roll.
    virtual void OnPlayerPrint() = 0;

    // The map

    virtual float GetCurLvHeight(int level) const = 0;
    virtual engine::Node* GetEnterObj(int level) const = 0;
    virtual void SetBorderVisible(bool flag) = 0;
    virtual engine::Node* GetCurLevBorders() const = 0;

    // The HUD

    virtual bool IsMoveStick() const = 0;
    /// Where a point of the world is on the canvas that holds the HP bars.
    virtual engine::Vec3 toHudPoint(engine::Vec3 worldPoint) const = 0;
    virtual void JudgeFullEgyShowEff() = 0;

private:
    static inline engine::Ref<Fight> running;
    engine::Ref<ArmyItem> lastAttackArmy;
};
