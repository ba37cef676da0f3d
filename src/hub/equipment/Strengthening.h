#pragma once

#include "engine/base/Random.h"
#include "profile/records/EquipData.h"

/// The rules of raising a part's strengthen level.
namespace Strengthening {

/// How many levels one strengthening gains: 1, or with luck 2 or 3.
int rollGain(engine::RandomStream& random);

/// Whether a strengthening that gains `gain` raises the part at all; if not, the player is told, and nothing is paid.
bool isWorthPaying(EquipPartType part, int gain);

/// Pays for the part's next level, which the player must be able to afford, and raises it by `gain`, up to the top.
void strengthen(EquipPartType part, int gain);

}  // namespace Strengthening
