/*
 * Shows named effects at a place in the fight and takes them back when their time is up. Both
 * entry points ask one pool for a copy; only the world effect makes its own copy when the pool
 * gives none, and tags it. `play` restarts the copy and sets the timer that ends in `Return`,
 * which reads the tag to choose between destroying the copy and giving it back.
 */
#include "combat/effects/GroundEffManage.h"

#include "combat/Fight.h"
#include "core/ResManager.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kGroundEffSeconds = 2;
constexpr const char* kUnpooled = "unpooled";

}  // namespace

void GroundEffManage::PlayGroundEff(const std::string& name, Vec3 pos, Vec3 scale) {
    Node* effect = effPool.GetOneGameObject(name, LoadType::Extra);
    if (!effect)
        return;
    effect->setParent(&Fight::get().node());
    effect->setLocalScale(scale);
    play(*effect, pos, kGroundEffSeconds);
}

Node* GroundEffManage::PlayWorldEff(const std::string& name, Vec3 pos, Vec3 euler, float seconds) {
    Node* effect = effPool.GetOneGameObject(name, LoadType::Extra);
    if (!effect) {
        const Template* source = ResManager::LoadExtraPrefab(name);
        if (!source)
            return nullptr;
        effect = &instantiate(*source);
        effect->tag = kUnpooled;
    }
    effect->setEuler(euler);
    play(*effect, pos, seconds);
    return effect;
}

// A new copy is already showing; hiding it first makes its components start over in their place.
void GroundEffManage::play(Node& effect, Vec3 pos, float seconds) {
    effect.hide();
    effect.setPosition(pos);
    effect.show();
    // With zero seconds no timer starts, so the effect stays until the caller hands it to
    // `Return`.
    if (seconds > 0)
        Timers::get().start(effect, Timers::Kind::Once, seconds, [this, &effect] { Return(effect); });
}

void GroundEffManage::Return(Node& effect) {
    effect.hide();
    effect.cancelWork();
    if (effect.tag == kUnpooled)
        effect.destroy();
    else
        effPool.GiveBackGameObject(effect);
}
