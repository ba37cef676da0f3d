#pragma once

/// The rows of CfgCommon that the game reads.
enum class CommonId {
    Null = 0,
    UltimateFullCharge = 3,
    UltimateChargePerHit = 4,
    ConsumePower = 7,               ///< energy that a run costs
    PowerPerRecoveryTime = 8,       ///< seconds per regenerated point of energy
    StrengthenTwoCriticalHit = 11,  ///< chance that strengthening gains two levels
    StrengthenAdd = 12,             ///< growth factor per strengthen level
    Look_GOLD_AD_TIMES = 15,        ///< free gold rewards a day
    Look_DIAMOND_AD_TIMES = 16,     ///< free diamond rewards, and free equipment boxes, a day
    Look_AD_CD_ID = 18,             ///< base seconds between two free rewards
    StrengthenCostDiamond = 19,     ///< price of the scroll box
    BookCostDiamond = 20,           ///< price of the book box
    IdleRewardCapSeconds = 21,
    PowerLimit = 22,                  ///< energy cap, and a new player's energy
    FreeLookADLimit = 24,             ///< free energy refills a day
    StrengthenThreeCriticalHit = 25,  ///< chance that strengthening gains three levels
    Activity50 = 26,                  ///< the item in the activity chest at 50 points
    Activity100 = 27,
    Activity150 = 28,
    UpdateSkillTime = 29,  ///< re-rolls of one skill pick
    addtimes = 30,         ///< seconds that each free reward adds to the wait for the next
    AdTimeUp = 31,         ///< the longest such wait
    BossFlowSeconds = 32,  ///< between two escort waves of a boss
    SkillBaseWeight = 32,  ///< the same row is also a skill's weight in the pick
    SkillWeightPerLevel = 33,
};
