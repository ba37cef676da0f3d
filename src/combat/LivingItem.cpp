/*
 * Carries out what hero and monsters have in common: rolling and taking hits, dying, walking and
 * keeping upright on the ground. A blow goes from `strike` through `CalCritHuntVal` to the
 * victim's `OnAttack`, where `receiveHit` shapes it and `ChangeHp` applies it and may end the
 * life. Subclasses fill in the hooks on that path.
 */
#include "combat/LivingItem.h"

#include "combat/buffs/BuffManage.h"
#include "config/Saturated.h"
#include "core/log/Debugger.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Visual.h"
#include "profile/DamageManager.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

Node& LivingItem::look() const {
    Node* child = node().find("look");
    return child ? *child : node();
}

// Looked up on first use and kept; an empty reference is looked up again.
Animator& LivingItem::animator() const {
    if (!_ani)
        _ani = look().require<Animator>();
    return *_ani;
}

void LivingItem::beginLife() {
    curAniState = kStand;
    isDead = false;
    buffList.clear();
    eqpBuffList = GoodsCenterManager::Instance().getWearEquipAllAttr().buffIds;
}

std::vector<Ref<Visual>> LivingItem::findSurfaces() const {
    std::vector<Ref<Visual>> surfaces;
    for (const char* path : {"polySurface6", "polySurface7", "Bip001/polySurface6", "Bip001/polySurface7"})
        if (const Node* surface = look().find(path))
            surfaces.emplace_back(surface->require<Visual>());
    return surfaces;
}

// A second call destroys the earlier view, so references to that one must not be kept.
HpViewHelp& LivingItem::InitHpUI(Node& hpui, bool isMons) {
    hpViewhelp = std::make_unique<HpViewHelp>(hpui, Saturated::truncated(maxHp), isMons);
    return *hpViewhelp;
}

float LivingItem::heldLife(double life) {
    return float(std::min<double>(life, Saturated::kMost));
}

void LivingItem::UpdateHpPos() {
    constexpr float kBarHeight = 150;
    if (Node* bar = GetHpItem(); bar && isUpdateHpPos)
        bar->setLocalPosition(Fight::get().toHudPoint(position()) + kUp * (hpPosDeltaY + kBarHeight));
}

// Unlike `beginLife`, this keeps the buffs and the animation state.
void LivingItem::ResetData() {
    isDead = false;
    GetViewHelp().resetHp();
}

// Attack bonuses multiply: an attack of 100 with 0.2 from skills and 0.1 from equipment gives 100
// * 1.2 * 1.1 = 132, before the two bonuses that depend on HP.
float LivingItem::CalCritHuntVal() {
    const int roll = randomRange(1, 101);
    const float hp = float(GetCurHp());

    float strength =
        attack * (1 + BuffManage::GetAttackUpParam(buffList)) * (1 + BuffManage::GetEquipTotalAttackUp(eqpBuffList));
    // The first bonus looks at the share of life left, the second at the share lost: at 30 of 100
    // HP they get 0.3 and 0.7.
    strength += strength * BuffManage::AttackUpByLifeLimit(buffList, hp / maxHp);
    strength += strength * BuffManage::GetLifeAttackParam(buffList, (maxHp - hp) / maxHp);

    const float chance = critRatio + BuffManage::GetCritRateParam(buffList) + BuffManage::WeakCritical(buffList) +
                         MyGameMgr::Instance().talentUpItem.crit + BuffManage::GetEquipTotalCritRateHurt(eqpBuffList);
    // The roll runs from 1 to 100, so a chance of 0.25 succeeds on 25 of 100 rolls, 0 never does,
    // and 1 or more always does.
    curIsCrit = chance * 100 >= float(roll);
    if (!curIsCrit)
        return DamageManager::NormalDamage(strength, 0);

    const float factor =
        BuffManage::GetCritUpParam(buffList) + critAttack + BuffManage::GetEquipTotalCritHurt(eqpBuffList);
    const float damage = DamageManager::CriticalStrikeDamage(strength, factor, 0);
    onCriticalRoll();
    return damage;
}

void LivingItem::strike(LivingItem& victim, float dmgTimes, AttackType type) {
    victim.OnAttack({.amount = -std::trunc(CalCritHuntVal() * dmgTimes),
                     .attackType = type,
                     .attacker = type == AttackType::Other ? nullptr : this});
}

// `AttackToDieDeal` also runs after a deadly hit, with `isDead` already set, so `onKilled` must
// not destroy this creature on the spot.
void LivingItem::OnAttack(const Hit& hit) {
    if (isInvinc() || isDead)
        return;
    ChangeHp(Saturated::truncated(receiveHit(hit)));
    AttackToDieDeal(hit);
}

// Does not look at `isDead` itself: a call on a dead creature whose HP stays at 0 would run
// `PlayDie` and `onKilled` again.
void LivingItem::ChangeHp(int delta) {
    HpViewHelp& view = GetViewHelp();
    view.ChangeHpText(delta);
    if (view.curHp > 0)
        return;
    // Set before the hooks, so that a hit they cause on this creature is refused by `OnAttack`.
    isDead = true;
    if (Node* bar = view.bar())
        HpViewHelp::SetNorHpBarVis(*bar, false);
    PlayDie();
    onKilled();
}

void LivingItem::RotatetodAndDeal(Vec3 point, const Callback& then) {
    if (isDead)
        return;
    if (mayTurn())
        node().lookAt(point);
    then();
}

void LivingItem::GoTowardArmy(Vec3 target, bool playRun) {
    if (IsAttacking() || isDead)
        return;
    if (playRun)
        PlayRun();
    MoveTarget(target);
}

void LivingItem::MoveTarget(Vec3 target, float strides) {
    if (isDead)
        return;
    if (mayTurn())
        node().lookAt(target);
    // A `moveSpeed` of 5 gives a step of 5 * 0.02 = 0.1. The step is not shortened near the
    // target, so a closer one is overstepped.
    node().setPosition(position() + normalized(target - position()) * stride() * strides);
}

float LivingItem::CalRayDistance(Vec3 direction, float maxLen, float minLen) const {
    constexpr float kRayLength = 100;
    // From the knee: a ray along the ground could slip under a wall that stands on it.
    const std::vector<RayHit> hits = Physics::get().raycastAll(position() + kUp, direction, kRayLength);
    // The first border in the list decides, and other colliders are passed over. With `minLen` 1
    // and `maxLen` 5, a wall at 3 gives 3, while one at 0.5 or at 8 gives 5.
    for (size_t i = 0; i < hits.size(); ++i) {
        const auto& [collider, distance, point] = hits[i];
        Debugger::Log("碰撞对象: {} {} {}", collider->node().name, distance, i);
        if (collider->node().name.starts_with("item") && JudgeIsHitBorder(*collider))
            return distance > minLen && distance <= maxLen ? distance : maxLen;
    }
    return maxLen;
}

bool LivingItem::JudgeIsHitBorder(const Collider& other) {
    const Node* parent = other.node().parent();
    return parent && parent->name == "borders";
}

void LivingItem::CorretEng() {
    // A rotation whose x and z are 0 is a pure yaw, so an upright body is left untouched.
    if (const Quat rotation = node().localRotation(); rotation.x != 0 || rotation.z != 0)
        node().setRotation(fromYaw(node().euler().y));
}

void LivingItem::ResetPositonY() {
    if (isResetPosY && node().localPosition().y != curMapPosY)
        node().setLocalPosition(withY(node().localPosition(), curMapPosY));
}
