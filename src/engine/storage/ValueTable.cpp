/*
 * Keeps saved values as JSON text in memory, with two records beside them: `changedKeys`, still
 * owed to the disk, and `unsettled`, which lets `rollBack` undo recent saves. `Storage` clears
 * both as callbacks end and writes succeed.
 */
#include "engine/storage/ValueTable.h"

#include "engine/storage/Storage.h"

namespace engine {

const std::string* ValueTable::text(std::string_view key) const {
    const auto row = rows.find(key);
    return row == rows.end() ? nullptr : &row->second;
}

void ValueTable::put(std::string_view key, std::string json) {
    auto row = rows.find(key);
    if (row != rows.end() && row->second == json)
        return;
    const bool wasThere = row != rows.end();
    if (!wasThere)
        row = rows.emplace(key, std::string()).first;
    // Just the first save since settling records the old value: going from 1 to 2 to 3 keeps 1.
    if (const auto [replaced, first] = unsettled.try_emplace(row->first); first)
        replaced->second = {wasThere ? std::optional(std::move(row->second)) : std::nullopt,
                            changedKeys.contains(row->first)};
    row->second = std::move(json);
    changedKeys.insert(row->first);
}

void ValueTable::rollBack() {
    for (auto& [key, replaced] : unsettled) {
        if (replaced.json)
            rows.insert_or_assign(key, std::move(*replaced.json));
        else
            rows.erase(key);
        // A key that was already owed to the disk stays owed, now with the value put back.
        if (!replaced.wasChanged)
            changedKeys.erase(key);
    }
    unsettled.clear();
}

void ValueTable::reject(const std::string& key, const std::string& fault) {
    Storage::get().recover(*this, key, fault);
}

Rows ValueTable::changedRows() const {
    Rows changed;
    for (const std::string& key : changedKeys)
        if (const std::string* json = text(key))
            changed.emplace(key, *json);
    return changed;
}

}  // namespace engine
