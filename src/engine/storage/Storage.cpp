#include "engine/storage/Storage.h"

#include <cstdlib>

#include "engine/storage/ProfileFolder.h"

namespace engine {
namespace {

/// Notes in `earlier` each value of `good` that `next` is about to replace.
void keepReplaced(const Rows& good, const Rows& next, Rows& earlier) {
    for (const auto& [key, value] : good)
        if (const auto successor = next.find(key); successor != next.end() && successor->second != value)
            earlier[key] = value;
}

/// The copy that can stand in for a rejected value, or null. A good copy with the same fault gives way to the earlier.
const std::string* standIn(const std::string& key, const std::string& rejected, Rows& good, Rows& earlier) {
    for (auto copy = good.find(key); copy != good.end(); copy = good.insert(earlier.extract(key)).position) {
        if (copy->second != rejected)
            return &copy->second;
        good.erase(copy);
    }
    return nullptr;
}

}  // namespace

/// The folder, and the work that is owed to it. Any of that can fail; it then stays owed.
struct Storage::Disk {
    explicit Disk(const std::string& path)
        : folder(path), lastGood(folder.readLastGood()), earlier(folder.readEarlier()) {}

    ProfileFolder folder;
    /// The copy from before this start: whether this start is a good one shows only as values are loaded.
    ProfileRows lastGood;
    /// A value that no start has loaded yet gets into the good copy unchecked. This has the one that it replaced.
    ProfileRows earlier;

    /// Until the start goes ahead, nothing is written: neither commits nor the last try at exit.
    bool writing = false;
    bool mustSetAside = false;
    bool mustReplace = false;
    std::optional<ProfileRows> nextGoodCopy;

    /// Writing the profile failed, and is tried again once `framesToWait` commits have passed.
    bool failing = false;
    int framesToWait = 0;
    /// The same for the good copy. It only stands by for a damaged profile, so its failure keeps no progress from the
    /// disk: it is logged, and the player is not troubled with it.
    bool goodCopyFailing = false;
    int framesToGoodCopy = 0;
};

Storage::Storage() = default;

Storage::~Storage() {
    if (!disk || !disk->writing)
        return;
    disk->framesToGoodCopy = 0;  // the good copy gets its last try as well
    tryToWrite();
    if (disk->failing)
        Log::warning(
            "the game ends with progress that could not be saved, which is lost: the profile holds what it "
            "held before writing failed");
}

std::string Storage::defaultFolder(const std::string& name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fmt::format("{}/{}", data, name);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/{}", home, name);
    throw StorageError("there is no place for the profile: neither XDG_DATA_HOME nor HOME is set");
}

void Storage::open(const std::string& folder) {
    load(folder);
    startWriting();
}

void Storage::load(const std::string& folder) {
    settle();
    disk = std::make_unique<Disk>(folder);
    try {
        loadProfile();
    } catch (const DamagedFileError& fault) {
        disk->mustSetAside = true;
        restoreProfile(fault.what());
    } catch (const StorageError&) {
        disk.reset();  // what could not be read must not be written over
        throw;
    }
}

void Storage::startWriting() {
    if (!disk || std::exchange(disk->writing, true))
        return;
    tryToWrite();
}

void Storage::loadProfile() {
    if (!disk->folder.hasProfile()) {
        disk->mustReplace = true;
        if (!disk->lastGood.empty())
            restoreProfile("the profile is missing");
        return;
    }
    ProfileRows profile = disk->folder.read();
    if (profile != disk->lastGood) {
        keepReplaced(disk->lastGood.save, profile.save, disk->earlier.save);
        keepReplaced(disk->lastGood.preferences, profile.preferences, disk->earlier.preferences);
        disk->nextGoodCopy = profile;
    }
    saves.rows = std::move(profile.save);
    preferences.rows = std::move(profile.preferences);
}

void Storage::restoreProfile(const std::string& fault) {
    saves.rows = disk->lastGood.save;
    preferences.rows = disk->lastGood.preferences;
    disk->mustReplace = true;
    notify(disk->lastGood.empty() ? StorageNotice::Lost : StorageNotice::Restored, fault);
}

void Storage::recover(ValueTable& table, const std::string& key, const std::string& fault) {
    const std::string rejected = std::move(table.rows.extract(key).mapped());
    table.unsettled.erase(key);  // the repair stands, whatever becomes of the callback
    if (disk) {
        const auto rows = &table == &saves ? &ProfileRows::save : &ProfileRows::preferences;
        if (const std::string* copy = standIn(key, rejected, disk->lastGood.*rows, disk->earlier.*rows))
            table.rows.emplace(key, *copy);
        disk->mustSetAside = disk->mustReplace = true;
        disk->nextGoodCopy = disk->lastGood;  // the one made at this start holds the fault
    }
    notify(table.contains(key) ? StorageNotice::Restored : StorageNotice::Lost, "saved value " + fault);
}

void Storage::settle() {
    saves.unsettled.clear();
    preferences.unsettled.clear();
}

void Storage::commit() {
    settle();
    if (disk && disk->writing && --disk->framesToWait <= 0)
        tryToWrite();
}

void Storage::dropUnsettled() {
    saves.rollBack();
    preferences.rollBack();
}

void Storage::tryToWrite() {
    try {
        write();
        disk->failing = false;
    } catch (const StorageError& fault) {
        if (!std::exchange(disk->failing, true))
            notify(StorageNotice::WriteFailed, fault.what());
    }
    disk->framesToWait = disk->failing ? kFramesBetweenRetries : 0;
    // Behind a profile that cannot be written, the copy would fail for the same reason, and only repeat it in the log.
    if (!disk->failing && disk->nextGoodCopy && --disk->framesToGoodCopy <= 0)
        tryToRefreshGoodCopy();
}

void Storage::write() {
    if (disk->mustSetAside)
        disk->folder.setAside();
    disk->mustSetAside = false;

    if (disk->mustReplace)
        disk->folder.replace({saves.rows, preferences.rows});
    else if (!saves.changedKeys.empty() || !preferences.changedKeys.empty())
        disk->folder.update({saves.changedRows(), preferences.changedRows()});
    disk->mustReplace = false;
    saves.changedKeys.clear();
    preferences.changedKeys.clear();
}

void Storage::tryToRefreshGoodCopy() {
    try {
        disk->folder.replaceLastGood(*disk->nextGoodCopy, disk->earlier);
        disk->nextGoodCopy.reset();
        disk->goodCopyFailing = false;
    } catch (const StorageError& fault) {
        if (!std::exchange(disk->goodCopyFailing, true))
            Log::warning(
                "{}; the last good copy is not refreshed for now, and is tried again: it only stands in for a "
                "damaged profile, so this alone loses no progress",
                fault.what());
        disk->framesToGoodCopy = kFramesBetweenRetries;
    }
}

void Storage::notify(StorageNotice notice, const std::string& detail) {
    constexpr const char* kOutcomes[] = {
        "the last good copy takes its place",
        "it is set aside, and there is no good copy to take its place",
        "progress cannot be saved for now: the game keeps it, and tries again while it runs and as it ends",
    };
    Log::warning("{}; {}", detail, kOutcomes[int(notice)]);
    if (std::ranges::find(notices, notice) == notices.end())
        notices.push_back(notice);
}

std::optional<StorageNotice> Storage::takeNotice() {
    if (notices.empty())
        return std::nullopt;
    const StorageNotice oldest = notices.front();
    notices.pop_front();
    return oldest;
}

}  // namespace engine
