#pragma once

#include "engine/content/Fields.h"

/// Gold, diamonds and energy.
struct UserItemInfo {
    int usermoney = 0, userjewel = 0, userpower = 0;

    void describe(engine::Fields& fields) {
        fields("usermoney", usermoney)("userjewel", userjewel)("userpower", userpower);
    }
};

/// A character that the player owns.
struct RoleInfo {
    int RoleId = 0;             ///< CfgCharacters id
    std::string Rolename = {};  ///< that row's `show_model`
    int Rolestar = 0;

    void describe(engine::Fields& fields) { fields("RoleId", RoleId)("Rolename", Rolename)("Rolestar", Rolestar); }
};

/// The fighting character's own attack and life, and the fractions by which its stars raise the totals.
struct RoleAttr {
    int attack = 0, life = 0;
    float att_up = 0, life_up = 0;

    void describe(engine::Fields& fields) {
        fields("attack", attack)("life", life)("att_up", att_up)("life_up", life_up);
    }
};

/// The attack and life that talents add.
struct TalentAttack_Life {
    int attack = 0, life = 0;

    void describe(engine::Fields& fields) { fields("attack", attack)("life", life); }
};

/// The values of the other seven kinds of talent; all but the last are fractions.
struct TalentUpItem {
    float crit = 0;              ///< more critical chance
    float uponhook = 0;          ///< more idle rewards
    float downclosecombat = 0;   ///< has no effect
    float downremote = 0;        ///< has no effect
    float upuniqueskill = 0;     ///< faster charge of the ultimate
    float downequipcoin = 0;     ///< less gold for strengthening
    float startchooseskill = 0;  ///< above 0: a run starts with a skill pick

    void describe(engine::Fields& fields) {
        fields("crit", crit)("uponhook", uponhook)("downclosecombat", downclosecombat)("downremote", downremote);
        fields("upuniqueskill", upuniqueskill)("downequipcoin", downequipcoin)("startchooseskill", startchooseskill);
    }
};

/// A first-purchase flag for each kind of reward. They are kept, but no feature reads them.
struct UserFirstBuy {
    bool powerisfirst = false, moneyisfirst = false, jewelisfirst = false;
    bool scrollisfirst = false, equipisfirst = false, bookisfirst = false;

    void describe(engine::Fields& fields) {
        fields("powerisfirst", powerisfirst)("moneyisfirst", moneyisfirst)("jewelisfirst", jewelisfirst);
        fields("scrollisfirst", scrollisfirst)("equipisfirst", equipisfirst)("bookisfirst", bookisfirst);
    }
};

/// How often each free offer was taken today after the first time, which lengthens its cooldown; -1 for not at all.
struct ShopTimesInfo {
    int moneyaddtimes = 0, diamondaddtimes = 0, equipaddtimes = 0;

    static ShopTimesInfo noneTaken() { return {-1, -1, -1}; }
    void describe(engine::Fields& fields) {
        fields("moneyaddtimes", moneyaddtimes)("diamondaddtimes", diamondaddtimes)("equipaddtimes", equipaddtimes);
    }
};

/// A talent of the current storey; `storeynum` is its level. The talent page saves these.
struct TalentInfo {
    int id = 0, storeynum = 0;

    void describe(engine::Fields& fields) { fields("id", id)("storeynum", storeynum); }
};

/// How many more pieces of equipment can drop in a chapter. The fight director saves these.
struct EquipMentInfo {
    int chapter = 0, times = 0;

    void describe(engine::Fields& fields) { fields("chapter", chapter)("times", times); }
};
