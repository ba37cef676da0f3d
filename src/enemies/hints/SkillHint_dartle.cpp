/*
 * Fires a volley down a lane that is laid once from the caster's position and facing, so a caster
 * that moves later changes neither the lane nor the shots. One timer serves the warning, the gaps
 * between shots and the wait after the last. A spent bullet stays in the list until the next
 * update or the close gives its effect back. If the pool has no lane, the first update closes the
 * telegraph.
 */
#include "enemies/hints/SkillHint_dartle.h"

#include "combat/effects/GroundEffManage.h"
#include "config/tables/SkillTables.h"
#include "core/log/Debugger.h"
#include "enemies/Blows.h"

using namespace engine;

namespace {

constexpr float kLongestFlight = 2;
constexpr float kHitDistance = 3;
constexpr float kHitEffectSeconds = 2;
constexpr float kUntilReturned = 0;
/// The effects that missiles name lie in files of this prefix, among the other extra items.
constexpr const char* kEffectPrefix = "FX_";
constexpr std::string_view kNone = "0";

}  // namespace

void SkillHint_dartle::OnPlay(const CfgSkillBurstShoot& skill) {
    row = &skill;
    shoot_num = skill.shoot_num;
    timer = 0;
    warning = true;

    lane = GetSkillHintObj("SkillHint_DartleItem");
    if (!lane)
        return;
    lane->setPosition(caster().position());
    lane->setRotation(fromYaw(caster().node().euler().y));
    lane->at("content").setLocalScale({1, 1, skill.range});
    body = lane->at("content/body");
    body->show();
    warring = body->at("warring");
    warring->setLocalScale({0, 1, 1});
    lane->show();
}

void SkillHint_dartle::OnUpdate(float seconds) {
    if (!lane)
        return CloseSelf();
    // This comes before the flight, so a bullet that hit in the last update cannot hit again.
    releaseSpentBullets();
    for (Bullet& bullet : bullets)
        fly(bullet, seconds);

    timer += seconds;
    if (warning) {
        warn();
    } else if (shoot_num > 0) {
        if (timer >= row->shoot_time)
            Fire();
    } else if (timer >= row->backward) {
        CloseSelf();
    }
}

void SkillHint_dartle::warn() {
    // The test for a positive timer keeps a frame of 0 seconds from dividing 0 by a `prepare_time`
    // of 0.
    if (timer <= row->prepare_time)
        return warring->setLocalScale({timer > 0 ? timer / row->prepare_time : 0, 1, 1});
    warning = false;
    // The excess counts toward the first shot.
    timer -= row->prepare_time;
    body->hide();
}

void SkillHint_dartle::Fire() {
    // Takes off one gap and keeps the rest: with a `shoot_time` of 0.2, a shot at 0.25 leaves
    // 0.05, so the next is due 0.15 later. Timer and count change before the effect is asked for,
    // so a skipped shot is used up too.
    timer -= row->shoot_time;
    --shoot_num;

    const CfgMissile& shot = missile();
    Debugger::Log("SkillHint_dartleItem..1.{}", shot.effect_fly);
    Node* effect =
        GroundEffManage::Instance().PlayWorldEff(bulletEffectOf(shot), lane->position(), lane->euler(), kUntilReturned);
    if (!effect)
        return Debugger::LogWarning("No effect is left for a bullet: that shot is skipped");
    bullets.push_back({effect, shot.speed * (1 + missileSpeedBonus())});
    playSound(row->audio_shoot);
}

void SkillHint_dartle::fly(Bullet& bullet, float seconds) {
    bullet.age += seconds;
    bullet.spent = bullet.age > kLongestFlight;

    Node& effect = *bullet.effect;
    // The loop does not stop at a hit: every foe within reach in this update is struck.
    for (LivingItem* foe : foesOf(caster())) {
        if (glm::distance(foe->position(), effect.position()) < kHitDistance) {
            bullet.spent = true;
            Damage(*foe);
        }
    }
    effect.setPosition(effect.position() + effect.forward() * seconds * bullet.speed);
}

void SkillHint_dartle::Damage(LivingItem& victim) {
    caster().strike(victim, row->dmg_times, AttackType::Ranged);
    if (const std::optional<std::string> burst = burstEffectOf(missile()))
        GroundEffManage::Instance().PlayWorldEff(*burst, victim.position(), kZero, kHitEffectSeconds);
}

// Bullets still in the air vanish here, so a short `backward` cuts the last flights off.
void SkillHint_dartle::OnClose() {
    for (Bullet& bullet : bullets)
        bullet.spent = true;
    releaseSpentBullets();
}

void SkillHint_dartle::releaseSpentBullets() {
    // The effects go back first, as erasing a bullet drops its reference to the effect.
    for (const Bullet& bullet : bullets)
        if (bullet.spent && bullet.effect)
            GroundEffManage::Instance().Return(*bullet.effect);
    std::erase_if(bullets, [](const Bullet& bullet) { return bullet.spent; });
}

std::string SkillHint_dartle::bulletEffectOf(const CfgMissile& missile) {
    return kEffectPrefix + missile.effect_fly;
}

std::optional<std::string> SkillHint_dartle::burstEffectOf(const CfgMissile& missile) {
    const std::string& name = missile.effect_vanish;
    return name.empty() || name == kNone ? std::nullopt : std::optional(kEffectPrefix + name);
}

const CfgMissile& SkillHint_dartle::missile() const {
    return GameCfgDataBase::GetConfigData<CfgMissile>(row->missile);
}
