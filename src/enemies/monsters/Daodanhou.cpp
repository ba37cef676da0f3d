#include "enemies/monsters/Daodanhou.h"

#include "combat/hero/TufkaItem.h"
#include "config/MonsterSkills.h"
#include "core/Util.h"
#include "enemies/Blows.h"
#include "enemies/skills/SkillBombControl.h"
#include "enemies/skills/SkillDashControl.h"
#include "enemies/skills/SkillMeleeControl.h"

using namespace engine;

namespace {

constexpr float kStrikeRecovery = 0.3f;
/// It strikes from this near to the place that it is making for.
constexpr float kAtItsPlace = 5;

AttackRing& ring() {
    return Fight::get().tkItem->ring;
}

}  // namespace

void Daodanhou::onCreate() {
    traits = {.runState = 2, .standsByTrigger = true, .watchesHero = true};
    if (_type == kBareHands) {
        traits.runClip = "run1";
        learnWithoutSlot<SkillMeleeControl>(
            {.id = MonsterSkills::kMonkeyFist, .state = 4, .clip = "skill1", .windUpEffect = "houziTS_attack"},
            StrikeStyle{.recovers = kStrikeRecovery, .clearsAtEnd = true});
    } else if (_type == kLongGun) {
        learn<SkillMeleeControl>(
            {.id = MonsterSkills::kMonkeySpearSwing, .state = 4, .clip = "skill1", .blowEffect = "atkEff"},
            StrikeStyle{.recovers = kStrikeRecovery, .turnsToHero = false, .clearsAtEnd = true});
        learn<SkillDashControl>({.id = MonsterSkills::kMonkeySpearDash,
                                 .state = 8,
                                 .clip = "skill2",
                                 .warning = "hintObj",
                                 .blowEffect = "dashEff"});
    } else if (_type == kBomb) {
        learnWithoutSlot<SkillBombControl>({.state = 3});
    }
}

void Daodanhou::MonsterAttackHero() {
    if (isHeld())
        return;
    if (IsAttackCD()) {
        if (isAdjAtkPos)
            ProcessAdjAtkPos([this] { releasePlace(); });
        return;
    }
    if (std::exchange(isAdjAtkPos, false))
        releasePlace();
    chooseAttack();
}

void Daodanhou::chooseAttack() {
    if (_type == kBareHands) {
        if (curAtkIdx >= 0 && !ring().holds(curAtkIdx, node()))
            ResetCurAtkPos();  // it was too long on its way: what it made for may be another's now
        IsPlayerInRange() ? strikeFromPlace() : approachPlace();
    } else if (_type == kBomb) {
        skillIn(0).AttackDeal();
    } else if (const int slot = skills.GetAvailableSkillIdx(); slot == 0 && curSkillType != 1) {
        closeIn(IsPlayerInRange());  // it does not stab from the reach of its charge, but waits there
    } else if (slot != SkillSlots::kNone) {
        skillIn(slot).AttackDeal();
    }
}

void Daodanhou::endSkill(int slot) {
    if (_type == kBareHands)
        releasePlace();
    Monster::endSkill(slot);
}

void Daodanhou::CalNextSkill() {
    Monster::CalNextSkill();
    // Or a hero who has not moved since the charge began would still count as in reach.
    if (_type == kLongGun && curSkillType == 1)
        lastPlayerDis = 1;
}

void Daodanhou::strikeFromPlace() {
    if (curAtkPos) {
        strikeIfWithin(kAtItsPlace, *curAtkPos);
    } else if (ring().SetFirstAttackPos(node())) {
        skillIn(0).play();
        curAtkPos = position();
        curAtkIdx = AttackRing::kFirstPlace;
    } else if (const std::optional<Vec3> place = claimPlace()) {
        strikeIfWithin(attackRange, *place);
    }
}

void Daodanhou::strikeIfWithin(float distance, Vec3 place) {
    if (glm::distance(position(), place) <= distance)
        skillIn(0).play();
    else
        GoTowardArmy(place);
}

void Daodanhou::approachPlace() {
    const Vec3 hero = heroPosition();
    if (!curAtkPos) {
        curAtkPos = claimPlace();
        GoTowardArmy(curAtkPos.value_or(hero));
    } else if (std::abs(Util::CalTwoPositionLen(position(), hero) - attackRange) < 1) {
        curAtkPos = hero + attackRange * normalized(position() - hero);
        node().setPosition(*curAtkPos);
    } else {
        curAtkPos = hero;
        GoTowardArmy(hero);
    }
}

std::optional<Vec3> Daodanhou::claimPlace() {
    const std::optional<AttackRing::Place> place = ring().GetCanAttackPos(node());
    curAtkIdx = place ? place->index : -1;
    return place ? std::optional(place->position) : std::nullopt;
}

// Once given back, the place may soon be another's, so it forgets which it was. The ring may already have given
// it to another, while this one was striking.
void Daodanhou::releasePlace() {
    if (const int index = std::exchange(curAtkIdx, -1); ring().holds(index, node()))
        ring().ResetOneAtkPos(index);
    curAtkPos.reset();
}
