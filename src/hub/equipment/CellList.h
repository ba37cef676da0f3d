#pragma once

#include <vector>

#include "core/ResManager.h"
#include "engine/scene/Scene.h"

/// Leaves `list` with exactly `count` cells, for the caller to fill. Those that it has are kept, because a bag of
/// hundreds of pieces is listed anew after every change.
template <class Cell>
std::vector<Cell*> resizeCellList(engine::Node& list, int count) {
    while (list.childCount() > count)
        list.child(list.childCount() - 1).destroyNow();
    while (list.childCount() < count)
        engine::instantiate(*ResManager::LoadUIPrefab(Cell::kTemplate), &list);
    return list.getAllBelow<Cell>();
}
