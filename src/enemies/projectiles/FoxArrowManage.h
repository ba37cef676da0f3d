#pragma once

#include "config/tables/SkillTables.h"
#include "core/Singleton.h"
#include "core/pools/UnitPool.h"

class LivingItem;

/// Lends out the fight's arrows and sends them flying.
class FoxArrowManage : public Singleton<FoxArrowManage> {
public:
    /// Starts a fight with an empty pool.
    void InitPool() { arrowPool = UnitPool(kPoolSize); }

    /// Shoots an arrow at each of the angles, in degrees from the shooter's heading, to `distance` from the shooter.
    /// An arrow that the pool cannot give is skipped.
    void LaunchMulArrow(LivingItem& shooter, std::span<const float> arrAngs, float distance, float damage, float flyTm);

private:
    static constexpr int kPoolSize = CfgSkillMultiShoot::kArrowsInFlight;

    UnitPool arrowPool{kPoolSize};
};
