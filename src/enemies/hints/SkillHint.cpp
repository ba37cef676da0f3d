/*
 * Carries a telegraph from its start through its updates to a single close. Its claim on the
 * caster's life is checked before the caster or the owner is used, since the telegraph can outlast
 * both. Closing tells the owner, but the scene objects stay until `OnRecly`.
 */
#include "enemies/hints/SkillHint.h"

#include "core/log/Debugger.h"
#include "enemies/Blows.h"
#include "enemies/hints/SkillHintManager.h"

using namespace engine;

void SkillHint::OnShow(SkillHintType type, ISkillHintTriger& owner) {
    m_SkillHintType = type;
    skillHintTriger = &owner;
    livingItem = owner.caster();
    castersLife.emplace(*livingItem);
    finish = false;
}

void SkillHint::Update(float seconds) {
    if (finish)
        return;
    // The claim is asked first: once the caster is back in its pool, its `isDead` no longer speaks
    // for this telegraph.
    if (!castersLife->holds() || livingItem->isDead)
        CloseSelf();
    else
        OnUpdate(seconds);
}

void SkillHint::CloseSelf() {
    // Set before `OnClose`, so a second close, even from within it, does nothing.
    if (std::exchange(finish, true))
        return;
    OnClose();
    if (castersLife->holds())
        skillHintTriger->SkillHintOver();
}

Vec3 SkillHint::target() const {
    if (!caster().isHero())
        return heroPosition();
    const ArmyItem* nearest = Fight::get().GetNearAmry();
    return nearest ? nearest->position() : caster().position();
}

Node* SkillHint::GetSkillHintObj(std::string_view name) {
    Node* object = SkillHintManager::instance->GetSkillHintPerfab(name);
    if (!object)
        Debugger::LogWarning("No \"{}\" is left for a telegraph: that strike is skipped", name);
    return object;
}

void SkillHint::ReturnSkillHintObj(Ref<Node>& object) {
    if (Node* held = std::exchange(object, nullptr).get()) {
        held->hide();
        SkillHintManager::instance->ReturnSkillHintPerfab(*held);
    }
}
