/*
 * Lends copies by marking entries, which are appended and never erased. Asking first looks for an
 * idle entry of the same name, then makes a copy if the cap allows; giving back only clears the
 * mark.
 */
#include "core/pools/UnitPool.h"

#include "core/ResManager.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

const Template* loadTemplate(std::string_view resName, LoadType loadType) {
    switch (loadType) {
        case LoadType::Character: return ResManager::LoadCharactorPfb(resName);
        case LoadType::UI: return ResManager::LoadUIPrefab(resName);
        case LoadType::Extra: return ResManager::LoadExtraPrefab(resName);
        default: return ResManager::LoadDropItem(resName);
    }
}

}  // namespace

Node* UnitPool::GetOneGameObject(std::string_view resName, LoadType loadType) {
    for (Entry& entry : entries) {
        if (!entry.lent && entry.object && entry.resName == resName) {
            entry.lent = true;
            return entry.object.get();
        }
    }
    // Entries of all names count: with maxCount 2 and two idle copies of one template, asking for
    // another template gives null.
    if (std::ssize(entries) >= maxCount)
        return nullptr;
    const Template* source = loadTemplate(resName, loadType);
    if (!source)
        return nullptr;
    Node& copy = instantiate(*source);
    entries.push_back({copy, std::string(resName)});
    return &copy;
}

void UnitPool::GiveBackGameObject(const Node& obj) {
    for (Entry& entry : entries)
        if (entry.object == &obj)
            entry.lent = false;
}
