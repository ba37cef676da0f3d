#pragma once

#include "core/Singleton.h"
#include "core/pools/UnitPool.h"
#include "engine/scene/Node.h"

/// Plays the fight's effects by name, from one pool.
class GroundEffManage : public Singleton<GroundEffManage> {
public:
    /// Starts a fight with an empty pool.
    void InitData() { effPool = UnitPool(kCapacity); }

    /// Shows an effect for two seconds. It is only seen, so it is skipped when the pool is full.
    void PlayGroundEff(const std::string& name, engine::Vec3 pos, engine::Vec3 scale = engine::kOne);
    /// Shows an effect that takes part in the fight, whether or not the pool has room, for that many seconds; with 0,
    /// until `Return`. Null only if there is no such template.
    engine::Node* PlayWorldEff(const std::string& name, engine::Vec3 pos, engine::Vec3 euler, float seconds);
    void Return(engine::Node& effect);

private:
    static constexpr int kCapacity = 100;
    void play(engine::Node& effect, engine::Vec3 pos, float seconds);

    UnitPool effPool{kCapacity};
};
