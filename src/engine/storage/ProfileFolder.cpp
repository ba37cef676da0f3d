#include "engine/storage/ProfileFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/StorageError.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kLogSuffix = "-wal";

fs::path withSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

void check(const std::error_code& error, const fs::path& path) {
    if (error)
        throw StorageError(fmt::format("{}: {}", path.string(), error.message()));
}

bool isThere(const fs::path& path) {
    std::error_code error;
    const bool found = fs::exists(path, error);
    check(error, path);
    return found;
}

/// Removes the files that SQLite keeps beside a database; they would corrupt another one put in its place.
void removeCompanions(const fs::path& file) {
    for (const char* suffix : {kLogSuffix, "-shm", "-journal"}) {
        std::error_code error;
        fs::remove(withSuffix(file, suffix), error);
        check(error, file);
    }
}

Rows readTable(Database& database, const fs::path& file, const std::string& table) {
    Rows rows;
    database.run("SELECT key, value FROM " + table, {}, [&](std::string_view key, std::string_view value) {
        if (!nlohmann::json::accept(value))
            throw DamagedFileError(fmt::format("{}: the value of \"{}\" is not JSON", file.string(), key));
        rows.emplace(key, value);
    });
    return rows;
}

ProfileRows readFile(const fs::path& file) {
    if (!isThere(file))
        return {};
    // SQLite takes an empty file for a new database, and would delete the log beside it.
    if (std::error_code ignored; fs::file_size(file, ignored) == 0)
        throw DamagedFileError(file.string() + ": the file is empty");

    Database database(file, Database::Access::Inspect);
    database.run("PRAGMA integrity_check(1)", {}, [&](std::string_view verdict, std::string_view) {
        if (verdict != "ok")
            throw DamagedFileError(fmt::format("{}: database disk image is malformed", file.string()));
    });
    ProfileRows rows{readTable(database, file, "save"), {}};
    database.run(
        "SELECT name FROM sqlite_schema WHERE name = 'preferences'", {},
        [&](std::string_view, std::string_view) { rows.preferences = readTable(database, file, "preferences"); });
    return rows;
}

ProfileRows readCopy(const fs::path& file) {
    try {
        return readFile(file);
    } catch (const StorageError&) {
        return {};
    }
}

void writeTable(Database& database, const std::string& table, const Rows& rows) {
    database.run("CREATE TABLE IF NOT EXISTS " + table + "(key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, value] : rows)
        database.run("INSERT INTO " + table + " VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     {key, value});
}

void writeRows(Database& database, const ProfileRows& rows) {
    database.run("BEGIN IMMEDIATE");
    writeTable(database, "save", rows.save);
    writeTable(database, "preferences", rows.preferences);
    database.run("COMMIT");
}

/// "FOLDER/DRAFT: REASON" as "FILE: REASON (writing DRAFT)": a fault is told as one of the file that was to be
/// written, and whoever looks into it still learns which of the files on the way it was.
std::string toldOf(std::string_view fault, const fs::path& file) {
    const std::string folder = (file.parent_path() / "").string();
    const std::size_t nameEnd = fault.find(": ");
    if (!fault.starts_with(folder) || nameEnd == std::string_view::npos)
        return fmt::format("{}: {}", file.string(), fault);
    const std::string_view name = fault.substr(folder.size(), nameEnd - folder.size());
    if (name == file.filename().string())
        return std::string(fault);
    return fmt::format("{}: {} (writing {})", file.string(), fault.substr(nameEnd + 2), name);
}

/// A draft that a failed write leaves would only take up room, which may well be what ran out.
void removeDraft(const fs::path& draft) {
    std::error_code ignored;
    for (const char* suffix : {"", kLogSuffix, "-shm", "-journal"})
        fs::remove(withSuffix(draft, suffix), ignored);
}

/// The new file gets its name only once it is complete.
void replaceFile(const fs::path& file, const ProfileRows& rows) {
    const fs::path draft = withSuffix(file, ".new");
    try {
        std::error_code error;
        fs::remove(draft, error);
        removeCompanions(draft);
        {
            Database database(draft, Database::Access::Create);
            database.run("PRAGMA journal_mode = OFF");
            writeRows(database, rows);
        }
        removeCompanions(file);
        fs::rename(draft, file, error);
        check(error, file);
    } catch (const DamagedFileError& fault) {
        removeDraft(draft);
        throw DamagedFileError(toldOf(fault.what(), file));
    } catch (const StorageError& fault) {
        removeDraft(draft);
        throw StorageError(toldOf(fault.what(), file));
    }
}

}  // namespace

ProfileFolder::ProfileFolder(const fs::path& folder)
    : profile(folder / "profile.db"), lastGood(folder / "profile.good.db"), earlier(folder / "profile.earlier.db") {
    std::error_code error;
    fs::create_directories(folder, error);
    check(error, folder);

    // The folder itself carries the lock: that needs no right to write, and ends with the process however it dies.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        check({errno, std::generic_category()}, folder);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw StorageError(folder.string() + ": the game is already running on this profile");
    }
}

ProfileFolder::~ProfileFolder() {
    writer.reset();
    close(lock);
}

ProfileRows ProfileFolder::read() const {
    return readFile(profile);
}

ProfileRows ProfileFolder::readLastGood() const {
    return readCopy(lastGood);
}

ProfileRows ProfileFolder::readEarlier() const {
    return readCopy(earlier);
}

void ProfileFolder::update(const ProfileRows& changes) {
    try {
        if (!writer) {
            writer.emplace(profile, Database::Access::Write);
            writer->run("PRAGMA journal_mode = WAL");
            writer->run("PRAGMA synchronous = NORMAL");  // still atomic, and a frame does not wait for the disk
        }
        writeRows(*writer, changes);
    } catch (const StorageError&) {
        writer.reset();  // rolls back, and lets the next try see a folder that has become writable
        throw;
    }
}

void ProfileFolder::replace(const ProfileRows& rows) {
    writer.reset();
    replaceFile(profile, rows);
}

void ProfileFolder::replaceLastGood(const ProfileRows& rows, const ProfileRows& earlierRows) {
    replaceFile(earlier, earlierRows);  // first, so that a kill in between drops no value
    replaceFile(lastGood, rows);
}

void ProfileFolder::setAside() {
    writer.reset();
    fs::path aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number)
        aside = profile.parent_path() / fmt::format("profile.damaged-{}.db", number);

    for (const char* suffix : {kLogSuffix, ""}) {
        if (!isThere(withSuffix(profile, suffix)))
            continue;
        std::error_code error;
        fs::copy_file(withSuffix(profile, suffix), withSuffix(aside, suffix), fs::copy_options::overwrite_existing,
                      error);
        if (error) {
            std::error_code ignored;
            fs::remove(withSuffix(aside, suffix), ignored);  // or each retry on a full disk would leave a stump
        }
        check(error, aside);
    }
}

bool ProfileFolder::hasProfile() const {
    return isThere(profile);
}

}  // namespace engine
