#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/content/Json.h"
#include "engine/storage/StorageError.h"

namespace engine {

/// JSON texts by key.
using Rows = std::map<std::string, std::string, std::less<>>;

/// Values by key, of any type that `Fields` can transfer. A save takes a snapshot and is visible at once; a load gives
/// a fresh copy. Neither touches the disk: `Storage` writes what has changed at the end of the frame.
class ValueTable {
public:
    template <class T>
    void save(std::string_view key, const T& value) {
        put(key, toJson(value));
    }
    void save(std::string_view key, const char* text) { save(key, std::string(text)); }
    /// For a value that is already written as JSON.
    void saveJson(std::string_view key, std::string json) { put(key, std::move(json)); }

    /// Nothing if the key is missing. Fields that the stored record lacks have their defaults. A value of the wrong
    /// shape is set aside for its last good copy, and counts as missing if there is none.
    template <class T>
    std::optional<T> find(std::string_view key) {
        while (const std::string* stored = text(key)) {
            try {
                T value{};
                fromJson(*stored, value, std::string(key));
                return value;
            } catch (const ContentError& fault) {
                reject(std::string(key), fault.what());
            }
        }
        return std::nullopt;
    }

    template <class T>
    T load(std::string_view key, T fallback) {
        return find<T>(key).value_or(std::move(fallback));
    }

    /// For a key that is known to exist; throws `StorageError` if it is missing.
    template <class T>
    T load(std::string_view key) {
        if (!contains(key))
            throw StorageError("nothing is saved under \"" + std::string(key) + '"');
        return load(key, T{});
    }

    bool contains(std::string_view key) const { return rows.contains(key); }
    /// The value as JSON; null if the key is missing.
    const std::string* text(std::string_view key) const;

private:
    friend class Storage;

    /// What a key held before its first save since the last callback was over.
    struct Replaced {
        std::optional<std::string> json;  ///< none if the key was not there
        bool wasChanged = false;          ///< whether it was still to be written then
    };

    void put(std::string_view key, std::string json);
    void reject(const std::string& key, const std::string& fault);
    Rows changedRows() const;
    /// Puts back what the saves since the last callback was over replaced.
    void rollBack();

    Rows rows;
    std::set<std::string, std::less<>> changedKeys;
    /// Since the last callback was over; it costs a lookup per save, and a copy of nothing: the replaced text is moved
    /// here.
    std::map<std::string, Replaced, std::less<>> unsettled;
};

}  // namespace engine
