#pragma once

#include <vector>

#include "core/events/EventTypes.h"
#include "profile/records/ItemData.h"

struct CfgAchieve;

/// What the rows, the chests and the claim-all button of the task panel pay, and how.
namespace TaskRewards {

/// Its gold; only an achievement without any pays diamonds.
ItemData of(const CfgAchieve& achievement);

/// Grants the rewards, shows them in the popup and dispatches `announcement`. With no rewards nothing happens.
void pay(const std::vector<ItemData>& rewards, EventTypes announcement, bool iscoinsound = true);

/// Each claims and pays all that is complete, at the amounts that were promised when its counting began.
void claimAllQuests();
/// Also the tiers that their group does not show yet.
void claimAllAchievements();

}  // namespace TaskRewards
