#pragma once

#include "config/CommonId.h"
#include "config/Saturated.h"
#include "config/Table.h"

/// One general setting; `content` describes it.
struct CfgCommon : Table<CfgCommon> {
    std::string content;
    float value = 0;
    TABLE_COLUMNS(CfgCommon, content, value)

    static float number(CommonId setting) { return byId(static_cast<int>(setting)).value; }
    /// The setting as a count, a limit or seconds: truncated toward zero, and held within an int.
    static int whole(CommonId setting) { return Saturated::truncated(number(setting)); }
};

/// A tune or sound effect; `resName` is its file under Audios/.
struct CfgSound : Table<CfgSound> {
    int type = 0;
    std::string resName;
    std::string des;
    TABLE_COLUMNS(CfgSound, type, resName, des)
};

/// A kind of countable item: currencies, scrolls, books, keys and fragments.
struct CfgItems : Table<CfgItems> {
    std::string name;
    std::string icon;
    TABLE_COLUMNS(CfgItems, name, icon)
};

/// One step of the tutorial.
struct CfgZGuideMask : Table<CfgZGuideMask> {
    int code = 0;
    std::string text;
    int ismask = 0;
    int islight = 0;
    std::string name;
    int finger = 0;
    std::string fingerpos;
    int isstop = 0;
    int nextid = 0;
    TABLE_COLUMNS(CfgZGuideMask, code, text, ismask, islight, name, finger, fingerpos, isstop, nextid)
};
