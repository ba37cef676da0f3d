#pragma once

#include "config/Table.h"

/// A daily task.
struct CfgQuest : Table<CfgQuest> {
    int type = 0;
    int times = 0;
    std::string text;
    int coinreward = 0;
    int activereward = 0;
    TABLE_COLUMNS(CfgQuest, type, times, text, coinreward, activereward)
};

/// An achievement; it pays gold, or diamonds (`yureward`).
struct CfgAchieve : Table<CfgAchieve> {
    int group = 0;
    int type = 0;
    int times = 0;
    std::string text;
    int coinreward = 0;
    int yureward = 0;
    TABLE_COLUMNS(CfgAchieve, group, type, times, text, coinreward, yureward)
};

/// One day of the sign-in; `rewardtype` is "1" for an item, "2" for a character, "3" for equipment.
struct CfgCheckIn : Table<CfgCheckIn> {
    /// The days of a week of signing in, each with its row.
    static constexpr int kDaysPerWeek = 7;

    int day = 0;
    std::string rewardtype;
    int rewarditem = 0;
    int num = 0;
    int isfirstweek = 0;
    TABLE_COLUMNS(CfgCheckIn, day, rewardtype, rewarditem, num, isfirstweek)
};

/// An award for reaching a level; `characterpiece` and `item` are pairs of item id and count.
struct CfgChapterReward : Table<CfgChapterReward> {
    int chapter = 0;
    int level = 0;
    int coin = 0;
    int diamond = 0;
    std::vector<int> characterpiece;
    std::vector<int> item;
    TABLE_COLUMNS(CfgChapterReward, chapter, level, coin, diamond, characterpiece, item)
};

/// What a chapter yields while the player is away.
struct CfgOfflineReward : Table<CfgOfflineReward> {
    int chapter = 0;
    int coin_product = 0;
    int scroll_product = 0;
    int book_product = 0;
    TABLE_COLUMNS(CfgOfflineReward, chapter, coin_product, scroll_product, book_product)
};

/// What the shop's offers yield in a chapter.
struct CfgShopChest : Table<CfgShopChest> {
    int chapter = 0;
    int coin_output = 0;
    int diamond_output = 0;
    int talent_output = 0;
    int scroll_output = 0;
    int equipment_dropId = 0;
    TABLE_COLUMNS(CfgShopChest, chapter, coin_output, diamond_output, talent_output, scroll_output, equipment_dropId)
};
