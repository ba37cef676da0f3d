#pragma once

#include "core/Singleton.h"
#include "core/pools/UnitPool.h"
#include "enemies/projectiles/HouziBomb.h"

/// Lends out the fight's bombs and steps their flights.
class HouziBombManage : public Singleton<HouziBombManage> {
public:
    /// Starts a fight with an empty pool and nothing in the air.
    void InitData();
    /// If no bomb is left, none flies and the throw's `onExplosion` is called at once.
    void ThrowBomb(HouziBomb::Throw toss);
    /// Called every physics step, paused or not.
    void Update();

private:
    static constexpr int kPoolSize = 50;

    UnitPool bombPool{kPoolSize};
    std::vector<engine::Ref<HouziBomb>> thrown;
};
