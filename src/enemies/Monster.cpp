/*
 * Drives a monster on top of ArmyItem: each physics step may move it toward the hero and choose a
 * skill, then updates all its skills. The traits switch variants of running, standing, turning and
 * recovery, while the skills in known do the attacking and tell whether they hold the state.
 * endSkill brings the monster back to standing and to adjusting its position.
 */
#include "enemies/Monster.h"

#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "enemies/Blows.h"
#include "enemies/skills/SkillDashControl.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

constexpr float kEliteSize = 1.15f, kBossSize = 1.3f;
constexpr const char* kStandTrigger = "toStand";

}  // namespace

void Monster::Init(int liveId) {
    ArmyItem::Init(liveId);
    const Rank rank = GetMonsterType(liveId);
    const float size = rank == Rank::Boss ? kBossSize : rank == Rank::Elite ? kEliteSize : 1;
    // The former rank's size is divided out, so sizes do not pile up when Init runs again: a look
    // at 1.3 from a boss becomes 1.3 / 1.3 * 1.15 = 1.15 for an elite.
    for (const char* part : {"look", "poisEff", "paraEff"})
        node().at(part).setLocalScale(node().at(part).localScale() / rankSize * size);
    rankSize = size;
}

void Monster::InitCommon() {
    ArmyItem::InitCommon();
    for (const auto& skill : known)
        skill->reset();
}

void Monster::onPhysicsStep() {
    ArmyItem::onPhysicsStep();
    CorretEng();
    ResetPositonY();
    if (mayDecide() && !isDead && !isHurting)
        MonsterAttackHero();
    if (traits.watchesHero && !isAdjAtkPos)
        UpdateRotToPlayer();
    // Runs for a dead or held monster too; only the choice of an attack above is barred.
    for (const auto& skill : known)
        skill->Update();
    if (traits.recoversTwiceAsFast && IsAttackCD())
        atkIntvAcc -= deltaTime();
}

void Monster::MonsterAttackHero() {
    if (!isHeld() && AdjPosUpdate())
        chooseAttack();
}

bool Monster::isHeld() const {
    return Fight::get().IsPlayerCriing() || Fight::get().isPaused || IsParalyState();
}

void Monster::chooseAttack() {
    if (const int slot = skills.GetAvailableSkillIdx(); slot != SkillSlots::kNone)
        skillIn(slot).AttackDeal();
}

bool Monster::closeIn(bool heroInReach) {
    // While the monster is adjusting its position, this neither walks nor reports the hero in
    // reach.
    if (isAdjAtkPos)
        return false;
    if (!heroInReach)
        GoTowardArmy(heroPosition());
    return heroInReach;
}

void Monster::endSkill(int slot) {
    PlayStand();
    SetAttackCD(false);
    if (slot != SkillSlots::kNone)
        skills.ResetSkillCd(slot);
    StartAdjAtkPos();
    // Cleared last; until then PlayRun does nothing.
    isAtking = false;
}

float Monster::GetCurAttackRange() const {
    return known.empty() ? attackRange : skillIn(curSkillType - 1).reach();
}

void Monster::CalNextSkill() {
    // Counted from 1, with the upper bound not drawn: three skills give 1 to 3, which
    // GetCurAttackRange turns into slots 0 to 2.
    curSkillType = randomRange(1, int(known.size()) + 1);
}

std::vector<std::string_view> Monster::animations() const {
    std::vector<std::string_view> names{traits.runClip};
    if (traits.standsByTrigger)
        names.emplace_back(kStandTrigger);
    for (const auto& skill : known)
        std::ranges::copy(skill->animations(), std::back_inserter(names));
    return names;
}

bool Monster::IsAttacking() const {
    return std::ranges::any_of(known, [](const auto& skill) { return skill->holdsState(); });
}

void Monster::PlayRun() {
    if (isAtking || curAniState == traits.runState)
        return;
    curAniState = traits.runState;
    animator().play(traits.runClip);
}

void Monster::PlayStand() {
    if (!traits.standsByTrigger)
        return ArmyItem::PlayStand();
    if (isDead || curAniState == kStand)
        return;
    Debugger::Log("play stad.{}", traits.standNote);
    curAniState = kStand;
    animator().setTrigger(kStandTrigger);
}

void Monster::PlayDie() {
    isUpdateRot = isAtking = false;
    ArmyItem::PlayDie();
    // Told last, when the base class has already dealt with the death.
    for (const auto& skill : known)
        skill->onOwnerDeath();
}

void Monster::PlayMonsDieSound() {
    if (traits.diesLikeBoss)
        SoundManage::PlayBossDieSound();
    else
        SoundManage::PlayNorMonsDieSound();
}

void Monster::onTriggerEnter(Collider& other) {
    ArmyItem::onTriggerEnter(other);
    if (const SkillDashControl* dash = charge())
        dash->OnTriggerEnter(other);
    touch(other);
}

void Monster::touch(const Collider& other) {
    // Only a monster with a dash skill reacts to a border here.
    if (JudgeIsHitBorder(other) && charge())
        MonsTriBorderDeal(node().require<Collider>(), traits.runState);
}

const SkillDashControl* Monster::charge() const {
    // Found by type, not by slot; the first dash counts, and null means that the monster has none.
    for (const auto& skill : known)
        if (const auto* dash = dynamic_cast<const SkillDashControl*>(skill.get()))
            return dash;
    return nullptr;
}
