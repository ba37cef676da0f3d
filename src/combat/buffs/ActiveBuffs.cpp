/*
 * Implements the buffs that change the hero while they run. BuffCdHelper::OnBuff sets the owner
 * before it calls Show, and ActiveBuff::Clear calls Hide while the owner is still set, so both can
 * use it freely. Hide must reverse what Show did, since the objects are pooled and used again.
 */
#include "combat/buffs/ActiveBuffs.h"

#include "combat/effects/GroundEffManage.h"
#include "combat/hero/TufkaItem.h"
#include "config/tables/EffectBuffTables.h"

using namespace engine;

void Wudi::Show() {
    owner->SetInvincible(TufkaItem::Guard::Roll, true);
}

void Wudi::Hide() {
    owner->SetInvincible(TufkaItem::Guard::Roll, false);
}

void Gongsu::Show(float value) {
    offset = value;
    owner->acAtkIntvOffset += offset;
    owner->SetBuffLook(TufkaItem::BuffLook::Fire, true);
}

void Gongsu::Hide() {
    owner->acAtkIntvOffset -= offset;
    // Skills can hold the same look, so it goes out only when none of them does.
    if (!owner->skillsHoldLook(TufkaItem::BuffLook::Fire))
        owner->SetBuffLook(TufkaItem::BuffLook::Fire, false);
}

void CircleBall::Show() {
    constexpr Vec3 kOutOfSight{0, 10000, 0};
    effect = GroundEffManage::Instance().PlayWorldEff("BuffCircleBall", kOutOfSight, kZero, 0);
    ColliderTriggerManager::Instance().SetColliderTrigger(*this);
}

void CircleBall::Update() {
    constexpr float kRadiansPerSecond = 5, kHeight = 2;
    ActiveBuff::Update();
    // Wrapping at a full turn, about 1.26 seconds, keeps the angle small and the float precise.
    progress = std::fmod(progress + deltaTime() * kRadiansPerSecond, glm::two_pi<float>());
    const float radius = cfgBuffCircleBall->radius;
    effect->setPosition(owner->position() + Vec3(radius * std::cos(progress), kHeight, radius * std::sin(progress)));
    effect->lookAt(owner->position());
}

float CircleBall::TriggerEnter() {
    return -(owner->CalCritHuntVal() * cfgBuffCircleBall->dmg_times);
}

// Only the effect is hidden; the angle runs on in Update.
void CircleBall::Stop() {
    effect->hide();
}

void CircleBall::Resume() {
    effect->show();
}

void CircleBall::Hide() {
    // The registry reaches the ball through effect, so it is removed there before the effect is
    // given back.
    ColliderTriggerManager::Instance().RemoveColliderTrigger(*this);
    if (effect)
        GroundEffManage::Instance().Return(*effect);
    effect = nullptr;
    cfgBuffCircleBall = nullptr;
    progress = 0;
}
