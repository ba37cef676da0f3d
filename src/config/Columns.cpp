/*
 * Converts the text of table cells into the typed fields of a record and finds those fields by
 * column name. A Columns object holds pointers into the record, so the record has to outlive it
 * and stay in place. Setting a cell looks up the field, and the field's type then picks the
 * conversion: one value, a list split at '|', or lists nested with '&' and '_'. Text that does not
 * convert to a number ends in a ConfigError that tells the fault but not the cell's place, which
 * the caller has to add.
 */
#include "config/Columns.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "config/ConfigError.h"
#include "engine/base/Text.h"

using namespace engine;

namespace {

using Ints = std::vector<int>;

constexpr char kGroupSeparator = '|';
constexpr char kPartSeparator = '&';
constexpr char kNumberSeparator = '_';

bool contains(std::string_view text, char separator) {
    return text.find(separator) != text.npos;
}

/// Digits alone, after a sign: a whole number, however large it is.
bool isWholeNumberText(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Why `text` is not a number of this type, said of `subject`: the cell, or an element of its list.
template <class Number>
std::string numberFault(std::string_view text, std::string_view subject) {
    const char* kind = std::is_integral_v<Number> ? "a whole number" : "a number";
    if (trimmed(text).empty())
        return fmt::format("{}is empty, but has to be {}", subject, kind);
    // Reached only after parsing has failed, so digits alone are taken to be out of range:
    // 3000000000 for an int is told as too large, with 2147483647 as the limit.
    if (isWholeNumberText(text)) {
        const bool below = trimmed(text).starts_with('-');
        return fmt::format("{}is too {} for {}, which goes {} to {}", subject, below ? "small" : "large", kind,
                           below ? "down" : "up",
                           below ? std::numeric_limits<Number>::lowest() : std::numeric_limits<Number>::max());
    }
    return subject.empty() ? fmt::format("not {}", kind) : fmt::format("{}is not {}", subject, kind);
}

template <class Number>
Number parse(std::string_view text, std::string_view subject = {}) {
    const std::optional<Number> number = parseNumber<Number>(text);
    // Infinity and NaN count as faults too, so no field ever holds them.
    if (!number || !std::isfinite(*number))
        throw ConfigError(numberFault<Number>(text, subject));
    return *number;
}

// Text is taken as it stands, untrimmed, and cannot fail.
template <>
std::string parse(std::string_view text, std::string_view) {
    return std::string(text);
}

/// Each element of a list of more than one is told by its place in the list.
template <class Element>
std::vector<Element> parseList(std::string_view text, char separator) {
    const std::vector<std::string> pieces = split(text, separator);
    std::vector<Element> list;
    // The list's size before the push gives the element's place: "1|x|3" fails with "element 2 of
    // 3 is not a whole number".
    for (const std::string& piece : pieces)
        list.push_back(parse<Element>(piece, pieces.size() == 1
                                                 ? std::string()
                                                 : fmt::format("element {} of {} ", list.size() + 1, pieces.size())));
    return list;
}

/// In the nested lists a lone number, without its separator, counts as an empty list.
Ints parseIfSeparated(std::string_view text, char separator) {
    return contains(text, separator) ? parseList<int>(text, separator) : Ints();
}

// Each group gives one list, even an empty one, so positions are kept: "1&2|3" becomes {{1, 2},
// {}}.
std::vector<Ints> TypeParse_Array4(std::string_view text) {
    std::vector<Ints> groups;
    for (const std::string& group : split(text, kGroupSeparator))
        groups.push_back(parseIfSeparated(group, kPartSeparator));
    return groups;
}

std::vector<std::vector<Ints>> TypeParse_Array5(std::string_view text) {
    std::vector<std::vector<Ints>> groups;
    for (const std::string& group : split(text, kGroupSeparator)) {
        // A lone number survives only if the cell has several groups and its own group several
        // parts. "7&8_9|5" becomes {{{7}, {8, 9}}, {{}}}, while "7&8_9" alone becomes {{{}, {8,
        // 9}}}.
        const bool keepsLoneNumbers = contains(text, kGroupSeparator) && contains(group, kPartSeparator);
        auto& parts = groups.emplace_back();
        for (const std::string& part : split(group, kPartSeparator))
            parts.push_back(keepsLoneNumbers ? parseList<int>(part, kNumberSeparator)
                                             : parseIfSeparated(part, kNumberSeparator));
    }
    return groups;
}

template <class Value>
void convert(std::string_view cell, Value& field) {
    field = parse<Value>(cell);
}

template <class Element>
void convert(std::string_view cell, std::vector<Element>& field) {
    field = parseList<Element>(cell, kGroupSeparator);
}

// Being no template, this overload wins over the one for plain lists, which would look for a way
// to parse a whole list as one element.
void convert(std::string_view cell, std::vector<Ints>& field) {
    field = TypeParse_Array4(cell);
}

void convert(std::string_view cell, std::vector<std::vector<Ints>>& field) {
    field = TypeParse_Array5(cell);
}

}  // namespace

// Names and fields are paired by position alone, so both lists need the same length and order.
Columns::Columns(std::string_view names, std::initializer_list<Field> fields)
    : nameList(split(names, ',')), fields(fields) {
    for (std::string& name : nameList)
        name = std::string(trimmed(name));
}

void Columns::set(std::string_view column, std::string_view cell) {
    std::visit([cell](auto* target) { convert(cell, *target); }, field(column));
}

std::string Columns::keyText(std::string_view column) const {
    // The key is made from the stored value, so the cell has to be set first. A number's key is
    // its plain decimal form, however the cell spells it.
    const auto asText = []<class Value>(Value* value) -> std::string {
        if constexpr (std::is_integral_v<Value>)
            return std::to_string(*value);
        else if constexpr (std::is_same_v<Value, std::string>)
            return *value;
        else
            throw ConfigError("only a whole number or a text can identify a row");
    };
    return std::visit(asText, field(column));
}

std::optional<std::string> Columns::columnWithText(const std::function<bool(std::string_view)>& accepts) const {
    // Fields of numbers never match, whatever their cells said.
    const auto holds = [&]<class Value>(Value* value) {
        if constexpr (std::is_same_v<Value, std::string>)
            return accepts(*value);
        else if constexpr (std::is_same_v<Value, std::vector<std::string>>)
            return std::ranges::any_of(*value, accepts);
        else
            return false;
    };
    for (size_t i = 0; i < fields.size(); ++i)
        if (std::visit(holds, fields[i]))
            return nameList[i];
    return std::nullopt;
}

const Columns::Field& Columns::field(std::string_view column) const {
    const auto found = std::ranges::find(nameList, column);
    if (found == nameList.end())
        throw ConfigError("row 2 names no field of this table for the column");
    // The name's position is also the field's index; of two equal names the first wins.
    return fields[found - nameList.begin()];
}
