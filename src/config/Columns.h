#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The fields of one record, by the names of their columns.
class Columns {
public:
    /// `names` lists the fields' names in order, separated by commas.
    template <class... Fields>
    static Columns of(std::string_view names, Fields&... fields) {
        return Columns(names, {&fields...});
    }

    /// Converts the cell to the type of the column's field and stores it. Throws ConfigError.
    void set(std::string_view column, std::string_view cell);
    /// The value of a column that identifies its row, as text.
    std::string keyText(std::string_view column) const;
    /// The first column whose text, or one of whose texts, `accepts` takes.
    std::optional<std::string> columnWithText(const std::function<bool(std::string_view)>& accepts) const;

private:
    using Ints = std::vector<int>;
    using Field = std::variant<int*, std::int64_t*, float*, std::string*, Ints*, std::vector<float>*,
                               std::vector<std::string>*, std::vector<Ints>*, std::vector<std::vector<Ints>>*>;

    Columns(std::string_view names, std::initializer_list<Field> fields);
    const Field& field(std::string_view column) const;

    std::vector<std::string> nameList;
    std::vector<Field> fields;
};
