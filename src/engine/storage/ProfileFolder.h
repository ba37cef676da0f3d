#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/Database.h"
#include "engine/storage/ValueTable.h"

namespace engine {

/// The two tables of a profile, whole or just the rows that changed.
struct ProfileRows {
    Rows save;
    Rows preferences;

    bool empty() const { return save.empty() && preferences.empty(); }
    bool operator==(const ProfileRows&) const = default;
};

/// The files of one player: the profile, the last good copy of it, and whatever was set aside as damaged.
/// Every operation leaves a loadable folder behind wherever the process is killed. Failures throw `StorageError`.
class ProfileFolder {
public:
    /// Makes the folder if need be and locks it against other instances of the game.
    explicit ProfileFolder(const std::filesystem::path& folder);
    ~ProfileFolder();
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;

    /// Empty for a new player. Throws `DamagedFileError` unless the file is sound and holds nothing but JSON.
    ProfileRows read() const;
    /// Empty when there is no copy or it cannot be used.
    ProfileRows readLastGood() const;
    /// What each value of the good copy was before it last changed; empty in the same cases.
    ProfileRows readEarlier() const;

    /// Writes `changes` in one transaction.
    void update(const ProfileRows& changes);
    /// Replaces the profile as a whole.
    void replace(const ProfileRows& rows);
    /// Replaces the last good copy and what its values were before. A fault names the file that could not be written.
    void replaceLastGood(const ProfileRows& rows, const ProfileRows& earlierRows);
    /// Copies the profile, as it is, to a name that is still free.
    void setAside();

    bool hasProfile() const;

private:
    std::filesystem::path profile;
    std::filesystem::path lastGood;
    std::filesystem::path earlier;
    int lock = -1;
    std::optional<Database> writer;
};

}  // namespace engine
