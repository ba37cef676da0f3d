#pragma once

#include "profile/records/EquipData.h"
#include "profile/records/ShopData.h"
#include "profile/records/TaskData.h"

/// The strengthen levels. A level belongs to the part, not to the piece worn there.
struct EquipStrengthData {
    int weaponStrengthLv = 0, hatStrengthLv = 0, clothesStrengthLv = 0;
    int gloveStrengthLv = 0, shoesStrengthLv = 0, ringStrengthLv = 0;

    void describe(engine::Fields& fields) {
        fields("weaponStrengthLv", weaponStrengthLv)("hatStrengthLv", hatStrengthLv);
        fields("clothesStrengthLv", clothesStrengthLv)("gloveStrengthLv", gloveStrengthLv);
        fields("shoesStrengthLv", shoesStrengthLv)("ringStrengthLv", ringStrengthLv);
    }
};

/// What `GoodsCenterManager` saves.
struct SavedGoods {
    std::vector<ItemData> items;    ///< One stack an id, each above 0.
    std::vector<EquipData> equips;  ///< At most one of each part is worn.
    std::vector<RoleData> roles;    ///< Stays empty: `MyGameMgr` has the characters.
    EquipStrengthData equipStrengthData;
    TaskData taskData;
    SevenDaySignData sevenDaySignData;
    AchieveData achieveData;
    ShopData shopData;
    PowreData powreData;
    int lastTime = 0;  ///< The day of the last day check, as yyyymmdd.

    void describe(engine::Fields& fields) {
        fields("items", items)("equips", equips)("roles", roles)("equipStrengthData", equipStrengthData);
        fields("taskData", taskData)("sevenDaySignData", sevenDaySignData)("achieveData", achieveData);
        fields("shopData", shopData)("powreData", powreData)("lastTime", lastTime);
    }
};
