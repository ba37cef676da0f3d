/*
 * Drops a series of strikes, each a scene object that runs by itself once `Play` has set it up: a
 * disc fills, a burst does its damage once, and the object hides when the effect is over. The
 * telegraph spaces the strikes, aims each one as it starts, and waits for the last. It keeps the
 * objects until `OnRecly`.
 */
#include "enemies/hints/SkillHint_vecticle.h"

#include "config/tables/SkillTables.h"
#include "enemies/Blows.h"
#include "enemies/hints/BorderOutline.h"
#include "engine/anim/particles/ParticleEffect.h"

using namespace engine;

namespace {

/// A strike stays this long after its burst has faded.
constexpr float kAfterglow = 0.2f;

}  // namespace

void SkillHint_vecticleItem::onCreate() {
    content = node().at("content");
    body = content->at("body");
    warring = body->at("warring");
    effect = content->at("effect");
}

void SkillHint_vecticleItem::Play(Vec3 position, const CfgSkillAreaHit& skill, LivingItem& caster) {
    row = &skill;
    owner = caster;
    timer = 0;
    // With a wait of 1 second and particles of 1.5, the strike hides at 2.7.
    lifeTime = skill.waiting_time + particleSeconds(*effect) + kAfterglow;
    isDamage = false;

    node().setPosition(position);
    // The scale is the diameter, so a radius of 3 gives 6.
    content->setLocalScale({2 * skill.dmg_radius, 1, 2 * skill.dmg_radius});
    warring->setLocalScale(0);
    effect->hide();
    body->show();
    node().show();
}

void SkillHint_vecticleItem::onFrame() {
    if (!owner)
        return;
    timer += deltaTime();
    if (timer < row->waiting_time)
        warring->setLocalScale(timer / row->waiting_time);
    else if (!isDamage)
        burst();
    else if (timer >= lifeTime)
        node().hide();
}

void SkillHint_vecticleItem::burst() {
    isDamage = true;
    body->hide();
    effect->show();
    playSound(row->audio_hit);
    strikeArea(*owner, node().position(), row->dmg_radius, row->dmg_times);
}

void SkillHint_vecticle::OnPlay(const CfgSkillAreaHit& skill) {
    row = &skill;
    count = 0;
    timer = skill.prepare_time;  // the first strike comes at once
}

void SkillHint_vecticle::OnUpdate(float seconds) {
    if (count < row->apply_num) {
        timer += seconds;
        if (timer > row->prepare_time)
            strike();
    } else if (strikes.empty() || strikes.back()->require<SkillHint_vecticleItem>().IsFinish()) {
        // The strikes start in order from one row, so the last to start is the last to end.
        CloseSelf();
    }
}

void SkillHint_vecticle::strike() {
    timer = 0;
    // Counted even when the pool has no object, so the series still ends.
    ++count;
    if (Node* object = GetSkillHintObj("SkillHint_vecticleItem")) {
        strikes.push_back(object);
        object->require<SkillHint_vecticleItem>().Play(aim(), *row, caster());
    }
}

Vec3 SkillHint_vecticle::aim() const {
    Node* borders = type() == SkillHintType::SkillHint_random ? Fight::get().GetCurLevBorders() : nullptr;
    if (!borders)
        return target();
    // The walls are read anew for each strike; if they enclose no room, it falls on the foe
    // instead.
    return BorderOutline(*borders).GetRandomPos(row->dmg_radius).value_or(target());
}

void SkillHint_vecticle::OnRecly() {
    // Strikes cut short by the caster's death are hidden here too.
    for (Ref<Node>& object : strikes)
        ReturnSkillHintObj(object);
    strikes.clear();
}
