/*
 * Runs a blow on two clocks that start together in begin(). `atkSeq` goes through the preparation,
 * onPrepared(), the delay and land(), while `endTimer` leads to finish(). Derived kinds supply the
 * shape through aim() and hitsHero().
 */
#include "enemies/skills/Strike.h"

#include "enemies/Blows.h"
#include "enemies/Monster.h"

using namespace engine;

Strike::Strike(Monster& owner, const Move& move, const StrikeStyle& style, const Numbers& numbers)
    : Skill(owner, move), style(style), numbers(numbers) {
    if (move.warning)
        warning.emplace(owner.node().at(move.warning));
}

void Strike::begin() {
    owner.isAtking = true;
    if (style.turnsToHero)
        faceHero();
    aim();
    windUp();

    Sequence steps = owner.sequence();
    if (warning)
        steps.then(warning->fillOver(numbers.prepareTime));
    else
        steps.wait(numbers.prepareTime);
    atkSeq.replace(steps.call([this] { onPrepared(); }).wait(numbers.delay).call([this] { land(); }));

    // A preparation of 1 second with `recovers` at 0.5 ends the skill at 1.5 seconds; a `lasts` of
    // 2 overrides that. The delay before the blow is not counted.
    const float seconds = style.lasts > 0 ? style.lasts : numbers.prepareTime + style.recovers;
    endTimer.replace(owner.after(seconds, [this] { finish(); }));
}

void Strike::onPrepared() {
    if (!style.warnsUntilBlow)
        hideWarning();
    // The sequence of a strike that outlives its owner still gets here after the death, but makes
    // no sound.
    if (style.soundsWhenFull && !owner.isDead)
        playSound(numbers.sound);
}

void Strike::land() {
    hideWarning();
    if (blowEffect)
        playEffect(*blowEffect);
    if (!style.soundsWhenFull)
        playSound(numbers.sound);
    if (hitsHero())
        owner.hitHero(numbers.dmgTimes, style.attackType);
    if (style.rollsAtBlow)
        owner.CalNextSkill();
}

void Strike::finish() {
    if (style.clearsAtEnd)
        hideEffects();
    // With `rollsAtBlow`, land() makes the roll, and end() would make another, so the slot is
    // closed directly.
    style.rollsAtBlow ? owner.endSkill(slot) : end();
}

void Strike::onOwnerDeath() {
    // Death stops the end timer for either style, so finish() does not follow even when the blow
    // still falls.
    ClearTimer();
    if (!style.outlivesOwner) {
        atkSeq.kill();
        reset();
    }
}

void Strike::reset() {
    hideEffects();
    hideWarning();
}

void Strike::hideWarning() {
    if (warning)
        warning->hide();
}
