/*
 * Carries a monster from spawn through hits to its return to the pool. Init sets stats and
 * InitCommon clears what the last life left behind. For a hit, receiveHit shows spark, flash and
 * number and gives back the amount, while AttackToDieDeal decides between leaving the fight and
 * flinching. PlayDie leaves the body lying for a while and then despawns it. Delayed steps run on
 * timers that end with the node's life, so InitCommon must restore whatever such a step would have
 * put back.
 */
#include "combat/army/ArmyItem.h"

#include "combat/effects/ColliderTriggerManager.h"
#include "combat/effects/GroundEffManage.h"
#include "combat/hero/TufkaItem.h"
#include "config/Saturated.h"
#include "config/tables/CreatureTables.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Visual.h"
#include "profile/MyGameMgr.h"

using namespace engine;

namespace {

constexpr float kFlashSeconds = 0.1f, kFlashBrightness = 100 / 255.0f;
// The hit stop runs from 0.1 to 0.3 s after the blow, and so ends within the 0.5 s flinch.
constexpr float kFlinchSeconds = 0.5f, kHitStopDelay = 0.1f, kHitStopSeconds = 0.2f;
constexpr float kHitBackSeconds = 0.2f;
constexpr float kCorpseSeconds = 1.5f;

}  // namespace

float ArmyItem::GetMonsterAttackDis(int monsId) {
    return CfgMonsters::byId(monsId).range;
}

ArmyItem::Rank ArmyItem::GetMonsterType(int monsId) {
    return Rank(CfgMonsters::byId(monsId).unit_type);
}

void ArmyItem::Init(int liveId) {
    takeStats(CfgMonsters::byId(liveId));
    // Multiplies the life just taken from the table. Without takeStats first, the factor would
    // pile up with every reuse of the monster.
    maxHp = heldLife(double(maxHp) * Fight::get().GetMonsPropAddVal(Fight::Prop::Life));
    // The colours are recorded once and kept for later lives, so a flash still showing at a
    // respawn cannot become the base colour.
    if (surfaces.empty())
        for (const Ref<Visual>& mesh : findSurfaces())
            surfaces.push_back({mesh, mesh->material.color()});
}

void ArmyItem::InitCommon() {
    isDead = isBoss = isAtking = isHurting = isAdjAtkPos = isBackMap = false;
    isUpdateRot = true;
    curAniState = kStand;
    debuffs.RemoveAllDebuff();
    brightenSurfaces(0);
    // Hiding the monster during a hit stop cancels the step that restores the speed, which would
    // leave it frozen. The flash above and the collider below can be left over in the same way.
    animator().setSpeed(1);
    if (Collider* body = node().get<Collider>())
        body->setEnabled(true);
    if (Fight* fight = Fight::find())
        fight->ResetCloseMonsAtk();
}

void ArmyItem::onDisable() {
    cancelWork();
    node().killTweens();
}

void ArmyItem::onPhysicsStep() {
    skills.UpdateSkillCd();
    UpdateHpPos();
    if (IsAttackCD())
        atkIntvAcc -= deltaTime();
    debuffs.BuffTimeUpdate();
}

void ArmyItem::PlayStand() {
    if (isDead || curAniState == kStand)
        return;
    Debugger::Log("play stad.{}", curAniState);
    curAniState = kStand;
    animator().play("stand");
}

void ArmyItem::SetAttackCD(bool isHurt) {
    constexpr float kAfterFlinch = 0.5f;
    // The offset is a share of the interval, not seconds, and does not count after a flinch. With
    // an interval of 2, a flinch gives 1; a slow factor of 1.5 and an offset of 0.1 give 3.2.
    atkIntvAcc = attackIntv * (isHurt ? kAfterFlinch : debuffs.attackIntervalFactor() + acAtkIntvOffset);
}

int ArmyItem::AddHintMatId() {
    constexpr int kMaterials = 10;
    static int curHintMatId = 0;
    // The counter is shared by all monsters. The first call gives 1, and after 10 comes 10 % 10 +
    // 1 = 1.
    return curHintMatId = curHintMatId % kMaterials + 1;
}

void ArmyItem::hitHero(float dmgTimes, AttackType type) {
    strike(*Fight::get().tkItem, dmgTimes, type);
}

void ArmyItem::onTriggerEnter(Collider& other) {
    IColliderTrigger* trigger = ColliderTriggerManager::Instance().GetColliderTrigger(other.node());
    // TriggerEnter is called for a living monster only, so a corpse does not set off the trigger.
    if (trigger && !isDead)
        OnAttack({.amount = trigger->TriggerEnter(), .hitBack = trigger->IsHitBack()}, HurtType::Red);
}

void ArmyItem::OnAttack(const Hit& hit, HurtType colour) {
    // Must come before the hit, because receiveHit reads it for the number.
    curDamageType = colour;
    OnAttack(hit);
}

float ArmyItem::receiveHit(const Hit& hit) {
    Fight& fight = Fight::get();
    // The spark sits toward the hero; its height is then replaced by one measured from the map.
    const Vec3 spark = position() + normalized(fight.player().position() - position()) * onHitHorRids;
    GroundEffManage::Instance().PlayGroundEff("shouji", withY(spark, curMapPosY + onHitEffHt));
    MonsHurtFlick();

    if (hit.isFlyTt) {
        // A critical hit overrides the colour that the caller chose, and yellow stays for later
        // numbers.
        if (hit.isCri)
            curDamageType = HurtType::Yellow;
        GetViewHelp().MonsHurtFlyText(Saturated::truncated(hit.amount), curDamageType, curIsCrit);
    }
    if (!hit.isCri)
        fight.AddSkillEnergy(0);
    Debugger::Log("mons onattack..{}", hit.amount);
    return hit.amount;
}

void ArmyItem::MonsHurtFlick() {
    brightenSurfaces(kFlashBrightness);
    sfsTmr.replace(after(kFlashSeconds, [this] { brightenSurfaces(0); }));
}

void ArmyItem::brightenSurfaces(float amount) {
    // Adds to the recorded colour, not the present one, so quick hits do not add up and 0 restores
    // it. A channel of 0.5 flashes at about 0.89; alpha is untouched.
    for (const auto& [mesh, colour] : surfaces)
        mesh->material.setColor(Color::from(colour.vec() + Vec4(Vec3(amount), 0)));
}

void ArmyItem::AttackToDieDeal(const Hit& hit) {
    if (isDead) {
        leaveFight();
        PlayMonsDieSound();
        return;
    }
    // Poison ticks do not flinch, or they would keep breaking off attacks. Elites and bosses do
    // not either, but the hit sound still plays.
    if (hasHurtSte && !hit.isPosi && !IsUpEliteMonster())
        flinch(hit.hitBack);
    SoundManage::PlayMonsOnHitSound();
}

void ArmyItem::flinch(bool hitBack) {
    animator().play("hurt");
    curAniState = kHurt;
    isHurting = true;
    hurtTmr.replace(after(kFlinchSeconds, [this] {
        isHurting = false;
        SetAttackCD(true);
    }));

    // An earlier hit may have stopped the animation, and its sequence, replaced below, will no
    // longer start it again.
    animator().setSpeed(1);
    hurtFzSeq.replace(
        sequence().wait(kHitStopDelay).call([this] { animator().setSpeed(0); }).wait(kHitStopSeconds).call([this] {
            animator().setSpeed(1);
        }));

    if (hitBack) {
        const Vec3 away = normalized(node().localPosition() - Fight::get().player().localPosition());
        node().moveLocalTo(node().localPosition() + kHitBackDistance * away, kHitBackSeconds);
    }
}

void ArmyItem::PlayDie() {
    constexpr std::array kDieActions{"die", "float", "fly"};
    Debugger::Log("角色死亡--PlayDie--1--curAniState：{}  (curAniState != 6):{}", curAniState, curAniState != kDead);
    // Lets a second call pass without effect, so one death schedules one despawn.
    if (curAniState == kDead)
        return;
    if (isBoss)
        slowMotionForBoss();
    curAniState = kDead;
    // The index is 0, 1 or 2; this relies on randomRange leaving out its upper end.
    animator().play(kDieActions[size_t(randomRange(0, int(kDieActions.size())))]);
    MyGameMgr::Instance().ShowVibrate();
    debuffs.RemoveAllDebuff();
    after(kCorpseSeconds, [this] {
        leaveFight();
        Fight::get().DespawnMonsterToPool(*this);
    });
}

void ArmyItem::slowMotionForBoss() {
    constexpr float kTimeScale = 0.3f, kSeconds = 0.5f, kCameraSeconds = 0.1f;
    // Leaves a time scale that is already changed alone, since the end of this effect sets it to 1
    // and not to its former value.
    if (GameTime::get().scale() != 1)
        return;
    Fight& fight = Fight::get();
    GameTime::get().setScale(kTimeScale);
    fight.MainCameraMoveClose(Fight::CloseUp::Begin, kCameraSeconds);
    // The timer belongs to the fight, so time returns to normal even if the boss is hidden first.
    fight.after(kSeconds, [&fight] {
        GameTime::get().setScale(1);
        fight.MainCameraMoveClose(Fight::CloseUp::End, kCameraSeconds);
    });
}

void ArmyItem::onKilled() {
    Fight::get().tkItem->RecoverHp();
}

void ArmyItem::leaveFight() {
    // Both the killing hit and the end of the corpse time come here, so the second call must find
    // nothing to remove.
    if (Fight& fight = Fight::get(); fight.lists(*this))
        fight.RemoveArmyTsf(*this);
}

void ArmyItem::PlayMonsDieSound() {
    SoundManage::PlayNorMonsDieSound();
}
