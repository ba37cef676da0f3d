/*
 * Holds the course that skills share, from the test for starting to the return to the monster's
 * cycle. AttackDeal() checks the reach and calls play(), which sets the monster's state and then
 * hands over to the kind's own begin(). The kind calls end() when it is done.
 */
#include "enemies/skills/Skill.h"

#include "enemies/Blows.h"
#include "enemies/Monster.h"
#include "engine/anim/Animator.h"

using namespace engine;

Skill::Skill(Monster& owner, const Move& move)
    : owner(owner), move(move), blowEffect(move.blowEffect ? &owner.node().at(move.blowEffect) : nullptr) {
    if (move.windUpEffect)
        addWindUpEffect(owner.node().at(move.windUpEffect));
}

void Skill::AttackDeal() {
    if (owner.closeIn(heroInReach()))
        play();
}

void Skill::play() {
    // The state is set before begin(), so a second call during the run stops here while the
    // monster keeps that state.
    if (holdsState() || owner.isDead)
        return;
    if (move.state != 0)
        owner.curAniState = move.state;
    begin();
}

std::vector<std::string_view> Skill::animations() const {
    return move.clip ? std::vector<std::string_view>{move.clip} : std::vector<std::string_view>{};
}

float Skill::reach() const {
    return owner.rowRange();
}

bool Skill::heroInReach() const {
    return owner.IsPlayerInRange();
}

bool Skill::holdsState() const {
    return owner.curAniState == move.state;
}

void Skill::end() {
    // A dead monster rolls no further reach, but its slot is still reported as ended.
    if (!owner.isDead)
        owner.CalNextSkill();
    owner.endSkill(slot);
}

void Skill::faceHero() {
    owner.node().lookAt(heroPosition());
}

void Skill::windUp() {
    owner.animator().play(move.clip);
    for (const Ref<Node>& effect : windUpEffects)
        playEffect(*effect);
}

void Skill::hideEffects() {
    for (const Ref<Node>& effect : windUpEffects)
        effect->hide();
    if (blowEffect)
        blowEffect->hide();
}

float Skill::ownerScale() const {
    return owner.node().localScale().x;
}
