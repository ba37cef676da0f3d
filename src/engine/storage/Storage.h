#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "engine/storage/SaveStore.h"

namespace engine {

/// Something that happened to the profile and that the player has to be told.
enum class StorageNotice {
    Restored,     ///< Damaged data was set aside; the last good copy took its place.
    Lost,         ///< Damaged data was set aside, and there was no good copy of it.
    WriteFailed,  ///< Saves are only in memory for now; writing them is tried again and again.
};

/// Keeps the save store and the preferences on disk. Until a folder is opened they live in memory alone.
class Storage : public Service<Storage> {
public:
    /// After a failed write, this many calls of `commit` pass before the next try.
    static constexpr int kFramesBetweenRetries = 60;

    Storage();
    /// Makes a last try at writing what is not on disk yet.
    ~Storage();

    /// `$XDG_DATA_HOME/name`, or `~/.local/share/name`.
    static std::string defaultFolder(const std::string& name);

    /// Loads the profile in `folder` and starts writing to it: `load`, then `startWriting`.
    void open(const std::string& folder);
    /// Loads the profile in `folder`, before the first scene, and writes nothing to it yet, not even at exit: a start
    /// that goes no further leaves the folder as it was. Throws `StorageError` if the folder cannot be made, the
    /// profile cannot be read for another reason than damage, or another instance of the game is using it.
    void load(const std::string& folder);
    /// Writes what loading owes the folder (a damaged file set aside, the good copy) and what was saved since, and
    /// lets each commit write from now on.
    void startWriting();
    /// What was saved so far stands: a fault met later no longer puts it back. The engine does this where each callback
    /// that it runs is over (a hook, a press, a timer, an answer of the host), so that a claim is kept whole.
    void settle();
    /// Writes everything saved since the last commit as one transaction. The engine does this at the end of each frame.
    void commit();
    /// Forgets what was saved since the last callback was over, as if it had never been: a callback that an exception
    /// cut short may have saved a price without its goods. What is settled is still written, now or at a later try.
    void dropUnsettled();

    /// The oldest notice that has not been taken yet. Its details are in the log.
    std::optional<StorageNotice> takeNotice();

private:
    friend class ValueTable;
    struct Disk;

    void loadProfile();
    void restoreProfile(const std::string& fault);
    /// Replaces a value of the wrong shape by its last good copy, or removes it.
    void recover(ValueTable& table, const std::string& key, const std::string& fault);
    /// Writes the profile and, after it, the good copy that is owed.
    void tryToWrite();
    void write();
    /// A failure here is only a warning: the profile itself is on disk.
    void tryToRefreshGoodCopy();
    void notify(StorageNotice notice, const std::string& detail);

    SaveStore saves;
    Preferences preferences;
    std::unique_ptr<Disk> disk;
    std::deque<StorageNotice> notices;
};

}  // namespace engine
