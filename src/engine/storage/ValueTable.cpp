#include "engine/storage/ValueTable.h"

#include "engine/storage/Storage.h"

namespace engine {

const std::string* ValueTable::text(std::string_view key) const {
    const auto row = rows.find(key);
    return row == rows.end() ? nullptr : &row->second;
}

void ValueTable::put(std::string_view key, std::string json) {
    if (const std::string* stored = text(key); stored && *stored == json)
        return;
    rows[std::string(key)] = std::move(json);
    changedKeys.emplace(key);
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
