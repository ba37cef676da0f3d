/*
 * Each pass first gives back the telegraphs that have closed and then updates the rest, so one
 * that closes during an update stays in its group until the next pass.
 */
#include "enemies/hints/SkillHintManager.h"

using namespace engine;

void SkillHintManager::onFrame() {
    for (SkillHintGroup& group : m_SkillHintGroups)
        releaseClosed(group);
    // This walks a copy, so a telegraph started during an update can join its group without
    // disturbing the loop; its own updates begin in the next frame.
    for (SkillHint* hint : GetAllSkillHint())
        hint->Update(deltaTime());
}

void SkillHintManager::releaseClosed(SkillHintGroup& group) {
    for (std::unique_ptr<SkillHint>& hint : group) {
        if (hint->finished()) {
            hint->OnRecly();
            QuotedPool::Return(std::move(hint));
        }
    }
    // Handing a telegraph back empties its entry, and later passes dereference each entry.
    group.remove(nullptr);
}

std::vector<SkillHint*> SkillHintManager::GetAllSkillHint() const {
    std::vector<SkillHint*> all;
    for (const SkillHintGroup& group : m_SkillHintGroups)
        for (const std::unique_ptr<SkillHint>& hint : group)
            all.push_back(hint.get());
    return all;
}

void SkillHintManager::CloseAllSkillHint() {
    for (SkillHint* hint : GetAllSkillHint())
        hint->CloseSelf();
}

Node* SkillHintManager::GetSkillHintPerfab(std::string_view name) {
    Node* object = skillHintPool.GetOneGameObject(name, LoadType::Extra);
    if (object)
        object->setParent(&node());
    return object;
}
