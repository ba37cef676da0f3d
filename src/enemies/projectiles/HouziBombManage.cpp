/*
 * Lends bombs from a pool and moves the ones in flight. ThrowBomb() lists a lent bomb in `thrown`,
 * Update() flies the listed ones, and the callback given to launch() unlists the bomb and returns
 * it.
 */
#include "enemies/projectiles/HouziBombManage.h"

#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"

using namespace engine;

void HouziBombManage::InitData() {
    bombPool = UnitPool(kPoolSize);
    thrown.clear();
}

void HouziBombManage::ThrowBomb(HouziBomb::Throw toss) {
    Node* object = bombPool.GetOneGameObject("houziBomb", LoadType::Extra);
    if (!object) {
        Debugger::LogWarning("No bomb is left: that throw is skipped");
        // SkillBombControl ends its skill only in this callback, so a skipped throw must run it
        // too.
        if (toss.onExplosion)
            toss.onExplosion();
        return;
    }
    HouziBomb* bomb = &object->require<HouziBomb>();
    thrown.push_back(bomb);
    bomb->launch(std::move(toss), [this, bomb] {
        std::erase(thrown, bomb);
        bombPool.GiveBackGameObject(bomb->node());
    });
    SoundManage::PlayBombThrowSound();
}

void HouziBombManage::Update() {
    for (const Ref<HouziBomb>& bomb : thrown)
        if (bomb)
            bomb->fly();
}
