#include "core/GameManager.h"

#include "core/audio/AudioManager.h"
#include "core/log/DebugMananger.h"
#include "core/ui/UIManager.h"

using namespace engine;

namespace {

/// A second copy would destroy the node, and the game-wide manager with it.
template <class Manager>
void addUnlessExisting(Node& node) {
    if (!Manager::exists())
        node.add<Manager>();
}

}  // namespace

void attachCoreManagers(Node& node) {
    addUnlessExisting<UIManager>(node);
    addUnlessExisting<AudioManager>(node);
    AudioManager::Instance().Init();
    addUnlessExisting<DebugMananger>(node);
}
