#include "combat/army/ArmyItem.h"
#include "combat/buffs/BuffManage.h"
#include "combat/effects/GroundEffManage.h"
#include "combat/hero/TufkaItem.h"
#include "config/Saturated.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/anim/Animator.h"
#include "engine/render/Visual.h"

using namespace engine;

namespace {

/// What is left of a (negative) amount when a share of it is warded off.
float softened(float damage, float share) {
    return damage + std::abs(damage * share);
}

ArmyItem* attackerOf(const Hit& hit) {
    return dynamic_cast<ArmyItem*>(hit.attacker);
}

}  // namespace

float TufkaItem::receiveHit(const Hit& hit) {
    JudgeMonsAttackDisDeal(hit);
    const float amount = CalHeroAddtionDamage(hit);
    HeroHurtFlick();
    QuitSprintState();
    GetViewHelp().HeroHurtFlyText(Saturated::truncated(amount));
    Debugger::Log("hero onAttack..{}", amount);
    return amount;
}

// A blow that fells him is heard as his death alone.
void TufkaItem::AttackToDieDeal(const Hit&) {
    if (!isDead)
        SoundManage::PlayHeroHurtSound();
}

// Reflection. An arrow can outlive its fox, and then there is nobody to hurt.
void TufkaItem::JudgeMonsAttackDisDeal(const Hit& hit) {
    constexpr float kLightningScale = 4;
    ArmyItem* attacker = attackerOf(hit);
    if (hit.attackType == AttackType::Other || !attacker || attacker->isDead || !attacker->active())
        return;
    const bool ranged = hit.attackType == AttackType::Ranged;
    const float share = ranged ? BuffManage::RangeBounce(buffList) : BuffManage::Bounce(buffList);
    if (share <= 0)
        return;
    attacker->OnAttack({.amount = -(share * CalCritHuntVal()), .attacker = this},
                       ranged ? HurtType::Purple : HurtType::Green);
    if (ranged)
        GroundEffManage::Instance().PlayGroundEff("ExplosionSprint_lightning", attacker->position(),
                                                  Vec3(kLightningScale));
}

float TufkaItem::CalHeroAddtionDamage(const Hit& hit) const {
    const float armour = BuffManage::GetReduceDmgRate(buffList);
    float damage = hit.amount - armour * hit.amount;
    if (const ArmyItem* attacker = attackerOf(hit); attacker && attacker->debuffs.isSlowAtk()) {
        Debugger::Log("CalHeroAddtionDamage 111.{}", damage);
        damage = softened(damage, BuffManage::GetAttackDownParam(buffList, &CfgBuffAttackUp::value));
        Debugger::Log("CalHeroAddtionDamage 222.{}", damage);
    }
    damage *= Fight::get().GetMonsPropAddVal(Fight::Prop::Attack);
    damage = softened(damage, BuffManage::GetEquipTotalDecDmg(eqpBuffList));

    if (hit.attackType != AttackType::Other) {
        damage -= armour * damage;  // against blows and shots it counts twice
        damage =
            softened(damage, hit.attackType == AttackType::Melee ? BuffManage::GetEquipTotalDecCloseHurt(eqpBuffList)
                                                                 : BuffManage::GetEquipTotalDecDisHurt(eqpBuffList));
    }
    return std::min(damage, 0.0f);
}

void TufkaItem::HeroHurtFlick() {
    constexpr float kFlashSeconds = 0.1f;
    SetPolySurfaceColor(Color::hex(0xff8282));
    GetViewHelp().SetHeroHitBgVis(true);
    heroFlkTmr.replace(after(kFlashSeconds, [this] {
        GetViewHelp().SetHeroHitBgVis(false);
        SetPolySurfaceColor(Color::hex(0xffffff));
    }));
}

void TufkaItem::SetPolySurfaceColor(Color colour) {
    for (const Ref<Visual>& surface : findSurfaces())
        surface->material.setColor("_UnlitColor", colour);
}

void TufkaItem::SetInvincible(Guard guard, bool flag) {
    guards[size_t(guard)] = flag;
    if (guard != Guard::Ultimate)
        SetBuffLook(BuffLook::Invincible, guards[size_t(Guard::Roll)] || guards[size_t(Guard::Revive)]);
}

void TufkaItem::PlayDie() {
    constexpr float kUntilReviveOffer = 2.5f;
    if (Fight::get().isGoSettle)
        return;
    ClearAcSeq();
    ClearGoDashSeq();  // he falls where he was struck, not at the end of a lunge
    isAtking = false;
    if (std::exchange(curAniState, kDead) == kDead)
        return;
    animator().play("die");
    SoundManage::PlayPlayerDeadSound();
    buffCdHelper.StopAll();
    node().at("dieEff").show();
    after(kUntilReviveOffer, [] {
        if (!Fight::get().isGoSettle)
            Fight::get().OfferRevive();
    });
}

void TufkaItem::Revive() {
    constexpr float kGuardSeconds = 1.5f;
    Fight& fight = Fight::get();
    isDead = false;
    ChangeHp(Saturated::truncated(maxHp));
    GetHpItem()->show();
    HpViewHelp::SetNorHpBarVis(*GetHpItem(), true);
    fight.JudgeFullEgyShowEff();
    fight.SetGamePauseState(false);

    node().at("dieEff").hide();
    PlayStand(false, true);
    isNorSprint = false;
    buffCdHelper.ResumeAll();
    GroundEffManage::Instance().PlayGroundEff("hrRevive", position());
    SetInvincible(Guard::Revive, true);
    reviveGuardTmr.replace(after(kGuardSeconds, [this] { SetInvincible(Guard::Revive, false); }));
    fight.ResumeGoNextPlace();
}

void TufkaItem::RecoverHp() {
    heal(BuffManage::RecoveryHp(buffList));
}

void TufkaItem::RecoverLevelHp() {
    heal(BuffManage::GetRecoverHpLevelRate(buffList));
}

void TufkaItem::RecoverPreBossHp() {
    heal(BuffManage::GetPreBossRecvRate(Fight::get().combid()));
}

void TufkaItem::heal(float share) {
    if (share <= 0 || isDead)
        return;
    ChangeHp(Saturated::truncated(share * maxHp));
    SetBuffLook(BuffLook::Heal, true);
}
