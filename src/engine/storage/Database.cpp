/*
 * Wraps one SQLite connection: the constructor opens it, `run` prepares, binds and steps a single
 * statement, and both report errors through `fail`. That function reads the message and code from
 * the connection, so it has to be called before another SQLite call replaces them.
 */
#include "engine/storage/Database.h"

#include <filesystem>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/StorageError.h"

namespace engine {
namespace {

/// A plain read-only connection still makes lock and index files beside the database. These two forms make none; they
/// take no locks either, which is safe because the whole folder is locked.
std::string inspectionUri(const std::string& path) {
    // The path is made absolute because whatever stands between "//" and the next slash would be
    // taken for a host. Characters with a meaning in a URI are escaped: "a?b" becomes "a%3Fb".
    std::string uri = "file://";
    for (char letter : std::filesystem::absolute(path).string())
        uri +=
            letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter) : std::string(1, letter);
    // With `immutable=1` SQLite would ignore the log, and the commits that are still only in there
    // would be missed.
    const bool hasLog = std::filesystem::exists(path + "-wal");
    return uri + (hasLog ? "?vfs=unix-none" : "?immutable=1");
}

std::string_view column(sqlite3_stmt* statement, int index) {
    // The text is fetched before its length, since fetching may convert the value. The view lasts
    // only until the next step, so a reader must copy what it keeps. NULL reads as empty.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string_view(text, sqlite3_column_bytes(statement, index)) : std::string_view();
}

}  // namespace

Database::Database(std::string filePath, Access access)
    : path(std::move(filePath)), connection(nullptr, sqlite3_close) {
    const bool inspecting = access == Access::Inspect;
    const int flags = inspecting ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                                 : SQLITE_OPEN_READWRITE | (access == Access::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2((inspecting ? inspectionUri(path) : path).c_str(), &opened, flags, nullptr);
    // A failed open usually still yields a handle. It is stored first, so that `fail` can read the
    // error from it and it gets closed.
    connection.reset(opened);
    if (status != SQLITE_OK)
        fail();
    if (inspecting) {
        // Closing the last connection normally moves the log into the database and deletes it; an
        // inspection must leave both alone.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        run("PRAGMA locking_mode = EXCLUSIVE");  // keeps the log's index in memory
    }
}

void Database::run(const std::string& sql, std::initializer_list<std::string_view> values, const RowReader& read) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        fail();
    // Finalizes even if `read` throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    // Parameters count from 1. `SQLITE_STATIC` means the bytes are not copied, so they must
    // outlive this call.
    for (std::string_view value : values)
        sqlite3_bind_text64(prepared, ++index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);

    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (read)
            read(column(prepared, 0), column(prepared, 1));
    }
    if (status != SQLITE_DONE)
        fail();
}

void Database::fail() const {
    const std::string message = fmt::format("{}: {}", path, sqlite3_errmsg(connection.get()));
    switch (sqlite3_errcode(connection.get())) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // a table or a column is missing
            throw DamagedFileError(message);
        default: throw StorageError(message);
    }
}

}  // namespace engine
