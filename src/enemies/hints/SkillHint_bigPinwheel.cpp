/*
 * Runs a whirlwind in three phases: the disc fills, the wheel strikes in ticks while the caster
 * chases its foe, and a last update closes the telegraph. `timer` restarts with the whirl, so the
 * tick, tracking and end times all count from there. Without a wheel from the pool it goes
 * straight to the last phase.
 */
#include "enemies/hints/SkillHint_bigPinwheel.h"

#include "config/Saturated.h"
#include "config/tables/SkillTables.h"
#include "enemies/Blows.h"

using namespace engine;

namespace {

constexpr float kLift = 0.3f;
/// The caster stops chasing inside this share of the squared radius.
constexpr float kCloseEnough = 0.5f;

}  // namespace

void SkillHint_bigPinwheel::OnPlay(const CfgSkillBigPinwheel& skill) {
    row = &skill;
    timer = 0;
    damageperTime = skill.dmg_interval;
    // At most one strike falls in a frame, so a tiny interval makes many strikes over frames, never a long loop.
    damageCount = skill.dmg_interval > 0 ? Saturated::truncated(skill.last_time / skill.dmg_interval) : 0;

    wheel = GetSkillHintObj(skill.effect_prepare);
    // Closing is left to the first update, so the owner is not called back while it is still
    // starting the telegraph.
    phase = wheel ? Phase::Warning : Phase::Over;
    if (wheel)
        placeWheel();
}

SkillHint_bigPinwheel::Wheel SkillHint_bigPinwheel::partsOf(Node& wheel) {
    Node& content = wheel.at("content");
    Node& body = content.at("body");
    return {content, content.at("effect"), body, body.at("warring")};
}

void SkillHint_bigPinwheel::placeWheel() {
    const Wheel parts = partsOf(*wheel);
    parts.content.setLocalScale({row->dmg_radius, 1, row->dmg_radius});
    parts.content.setLocalPosition(kUp * kLift);
    parts.effect.setLocalPosition(kUp * row->hight);
    body = parts.body;
    body->show();
    warring = parts.warring;
    warring->setLocalScale(0);
    wheel->setPosition(caster().position());
    playEffect(*wheel);
}

void SkillHint_bigPinwheel::OnUpdate(float seconds) {
    timer += seconds;
    switch (phase) {
        case Phase::Warning: return warn();
        case Phase::Whirling: whirl(); return chase(seconds);
        case Phase::Over: return CloseSelf();
    }
}

void SkillHint_bigPinwheel::warn() {
    if (timer < row->prepare_time)
        return warring->setLocalScale(timer / row->prepare_time);
    phase = Phase::Whirling;
    timer = 0;
    body->hide();
    playSound(row->audio_hit);
}

void SkillHint_bigPinwheel::whirl() {
    // The end is tested only when no ticks are left, so late ticks can carry the whirl past
    // `last_time`.
    if (damageCount > 0) {
        if (timer < damageperTime)
            return;
        --damageCount;
        // Counted from the strike itself, not from when it was due: with an interval of 0.5, a
        // strike at 0.52 puts the next at 1.02.
        damageperTime = timer + row->dmg_interval;
        strikeArea(caster(), wheel->position(), row->dmg_radius, row->dmg_times);
    } else if (timer > row->last_time + row->backward) {
        phase = Phase::Over;
        wheel->hide();
    }
}

void SkillHint_bigPinwheel::chase(float seconds) {
    // After `track_time` the wheel stays where it is, even if the caster moves on.
    if (timer >= row->track_time)
        return;
    const Vec3 goal = target();
    const float distance = glm::distance(caster().position(), goal);
    // For a radius of 4 the limit is 16 * 0.5 = 8, a distance of about 2.8.
    if (!caster().isHurting && distance * distance >= row->dmg_radius * row->dmg_radius * kCloseEnough)
        caster().MoveTarget(goal, seconds / kPhysicsStep);
    wheel->setPosition(caster().position());
}
