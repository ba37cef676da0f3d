#pragma once

#include "engine/storage/SaveStore.h"

/// The saved value, or else `initial`. Either is written back, so that the key exists from now on.
template <class T>
T loadOrCreate(std::string_view key, T initial) {
    T value = engine::SaveStore::get().load(key, std::move(initial));
    engine::SaveStore::get().save(key, value);
    return value;
}
