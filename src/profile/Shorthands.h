#pragma once

// Short names for the profile's two halves, for source files that reach for them on many lines.

#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

inline MyGameMgr& game() {
    return MyGameMgr::Instance();
}

inline GoodsCenterManager& goods() {
    return GoodsCenterManager::Instance();
}
