#pragma once

#include "engine/scene/Node.h"

/// The folder that a UnitPool takes a template from.
enum class LoadType { Character = 1, UI = 2, Extra = 3, Drop = 4 };

/// A fixed number of copies of several templates, told apart by name. It only keeps track of which are lent: showing,
/// hiding and placing them is the caller's work.
class UnitPool {
public:
    explicit UnitPool(int pMaxCount) : maxCount(pMaxCount) {}

    /// An idle copy of that template, else a new one at the scene's root; null if the pool is full or there is no such
    /// template.
    engine::Node* GetOneGameObject(std::string_view resName, LoadType loadType);
    void GiveBackGameObject(const engine::Node& obj);

private:
    struct Entry {
        engine::Ref<engine::Node> object;
        std::string resName;
        bool lent = true;
    };

    int maxCount;
    std::vector<Entry> entries;
};
