#pragma once

#include "profile/MyGameMgr.h"

/// Moves these children of a panel down, clear of what the system reserves at the top of the screen.
inline void keepBelowSystemBar(const engine::Node& panel, std::initializer_list<const char*> children) {
    float height = 0;
    if (!MyGameMgr::UIAdaptive_HarmonyosDevice(height))
        return;
    for (const char* child : children) {
        engine::Rect& rect = panel.at(child).rect();
        rect.setAnchoredPosition(rect.anchoredPosition() - engine::Vec2(0, height));
    }
}
