#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/Columns.h"
#include "config/ConfigError.h"

/// Base of every table record, and the loader that reads a table on first use and then keeps it.
/// Game code mostly uses the shorter forms of Table.h.
class GameCfgDataBase {
public:
    /// Gives the CSV text of a table, or nothing to leave that table to the game's content.
    using TextSource = std::function<std::optional<std::string>(std::string_view table)>;

    /// A fresh list of the shared rows, in file order, which the caller may sort or change.
    template <class Row>
    static std::vector<const Row*> GetConfigDatas(std::string_view fileName = Row::GetFilePath()) {
        std::vector<const Row*> list;
        for (const Row& row : loaded<Row>(fileName).rows)
            list.push_back(&row);
        return list;
    }

    /// The row whose `id` or `key` has this text. Throws `MissingRow` if there is none.
    template <class Row>
    static const Row& GetConfigData(const std::string& key, std::string_view fileName = Row::GetFilePath()) {
        if (const Row* row = loaded<Row>(fileName).find(key))
            return *row;
        failForMissingRow(fileName, key);
    }

    /// The file of a table, for a fault: "GameConfig/CfgLevel.csv".
    static std::string fileOf(std::string_view table);

    /// Forgets every loaded table and asks `source` first from now on, until the engine stops.
    static void readFrom(TextSource source);

    /// While it lives, `seen` hears the name of each table that is read, and so do the watches that it outlives: for
    /// telling which tables a rule relies on.
    class ReadWatch {
    public:
        explicit ReadWatch(std::function<void(std::string_view table)> seen);
        ReadWatch(const ReadWatch&) = delete;
        ~ReadWatch();

    private:
        friend GameCfgDataBase;
        std::function<void(std::string_view table)> seen;
        ReadWatch* outer;
    };

    /// Where a loaded table holds a text that `accepts` takes, as `GameConfig/CfgItems.csv, row 4, column "icon"`:
    /// for telling which table names a file that is missing.
    static std::optional<std::string> findText(const std::function<bool(std::string_view)>& accepts);

    /// The text of a loaded row's cell as the table writes it, for quoting a value in a fault: "3e9" rather than the
    /// float that it was read into. Reads the table's text again, so it is for faults only. Nothing if there is none.
    static std::optional<std::string> cellText(std::string_view table, std::string_view key, std::string_view column);

protected:
    /// A loaded table, whatever its record.
    class AnyRows {
    public:
        AnyRows();
        virtual ~AnyRows();
        virtual Columns columnsOf(std::size_t index) = 0;
        virtual std::size_t size() const = 0;
        std::optional<std::size_t> indexOf(const std::string& key) const;

        std::unordered_map<std::string, std::size_t> indexByKey;
    };

    template <class Row>
    struct Rows final : AnyRows {
        explicit Rows(std::size_t count) : rows(count) {}
        Columns columnsOf(std::size_t index) override { return rows[index].columns(); }
        std::size_t size() const override { return rows.size(); }
        const Row* find(const std::string& key) const {
            const std::optional<std::size_t> index = indexOf(key);
            return index ? &rows[*index] : nullptr;
        }

        std::vector<Row> rows;
    };

    template <class Row>
    static const Rows<Row>& loaded(std::string_view fileName = Row::GetFilePath()) {
        const auto makeRows = [](std::size_t count) { return std::unique_ptr<AnyRows>(new Rows<Row>(count)); };
        return dynamic_cast<const Rows<Row>&>(loadOnce(fileName, makeRows));
    }

private:
    using MakeRows = std::unique_ptr<AnyRows> (*)(std::size_t count);
    struct Cache;

    static Cache& cache();
    static const AnyRows& loadOnce(std::string_view fileName, MakeRows makeRows);
    static std::unique_ptr<AnyRows> ReadConfigData(std::string_view text, MakeRows makeRows);
    [[noreturn]] static void failForMissingRow(std::string_view fileName, std::string_view key);
};
