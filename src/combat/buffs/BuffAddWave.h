#pragma once

#include "engine/scene/Node.h"

class ArmyItem;
class LivingItem;
struct CfgBuffAddWave;

/// A wave thrown by a blow of the hero: it flies straight on, and hurts each monster that it comes near once.
class BuffAddWave : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("range", range)("speed", speed)("lifeTime", lifeTime); }
    void SetData(const CfgBuffAddWave& row, LivingItem& thrower);

private:
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void hurt(ArmyItem& monster);

    float range = 0, speed = 0, lifeTime = 0;

    const CfgBuffAddWave* item = nullptr;
    engine::Ref<LivingItem> livingItem;
    double passTime = 0, nextProbe = 0;
    std::vector<const ArmyItem*> alreadyHit;
};
