#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// One SQLite connection. Failures are thrown as `StorageError`, or as `DamagedFileError` when the contents are at
/// fault.
class Database {
public:
    enum class Access {
        Inspect,  ///< Changes nothing on disk, so it is safe on a damaged file, a read-only folder and a full disk.
        Write,
        Create,
    };
    /// Receives the first two columns of a result row.
    using RowReader = std::function<void(std::string_view, std::string_view)>;

    Database(std::string path, Access access);

    /// Runs one statement, with `values` in place of its question marks.
    void run(const std::string& sql, std::initializer_list<std::string_view> values = {}, const RowReader& read = {});

private:
    [[noreturn]] void fail() const;

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace engine
