/*
 * Connects `Fields` to JSON. The reader keeps a stack of levels from the document's root to the
 * current value: entering a member or element pushes one, `leave` pops it, and errors spell out
 * the stack as a path. The writer has no such stack; it appends to one string and tells from the
 * last character whether a comma is due. Content files pass through `Parameters` first, so the
 * reader meets only substituted values.
 */
#include "engine/content/Json.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/Parameters.h"

namespace engine {

Json parseJson(std::string_view text, const std::string& place) {
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        const std::string message = error.what();  // "[its id] parse error at line 3, column 7: ..."
        // Cuts off the library's id, up to and including "] ", so that the message starts with
        // "parse error".
        throw ContentError(place, message.substr(message.find("] ") + 2));
    }
}

void withContentReader(const ResourceFile& file, const std::function<void(Fields&)>& read) {
    // The reader only points into `document`, so the document must outlive it. No parameters are
    // set here, which leaves names to the palette.
    const Json document = Parameters(file.name).substitute(parseJson(file.read(), file.name));
    JsonReader reader(document, file.name);
    read(reader);
}

// `document` is not copied: it must stay alive and unchanged as long as the reader is used.
JsonReader::JsonReader(const Json& document, std::string place, Unknown unknown)
    : place(std::move(place)), unknown(unknown), cursor{{&document}} {}

// `parsed` is declared before `place`, so it is initialised first and `parseJson` still sees the
// text of `place` before it is moved away.
JsonReader::JsonReader(std::string_view text, std::string place, Unknown unknown)
    : parsed(std::make_unique<Json>(parseJson(text, place))),
      place(std::move(place)),
      unknown(unknown),
      cursor{{parsed.get()}} {}

// Defined here because destroying `parsed` needs the complete `Json` type, which the header only
// declares.
JsonReader::~JsonReader() = default;

Fields::Kind JsonReader::kind() const {
    switch (current().type()) {
        case Json::value_t::boolean: return Kind::Bool;
        case Json::value_t::string: return Kind::Text;
        case Json::value_t::array: return Kind::List;
        case Json::value_t::object: return Kind::Record;
        default: return current().is_number() ? Kind::Number : Kind::Null;
    }
}

void JsonReader::fail(const std::string& fault) const {
    std::string where = place;
    // The root has neither name nor index, so it is skipped. The third element of "items" reads
    // "file.json > items[2]".
    for (const Level& level : std::span(cursor).subspan(1))
        where += level.member.empty() ? fmt::format("[{}]", level.index) : fmt::format(" > {}", level.member);
    throw ContentError(where, fault);
}

void JsonReader::expect(Kind wanted, const char* description) const {
    if (kind() != wanted)
        fail(fmt::format("expected {}, found {}", description, current().type_name()));
}

void JsonReader::value(bool& value) {
    expect(Kind::Bool, "true or false");
    value = current();
}

void JsonReader::value(std::int64_t& value) {
    expect(Kind::Number, "a whole number");
    // Slightly below the largest 64-bit integer, about 9.22e18, so that the conversion from a
    // floating-point number cannot overflow. 3.0 is accepted as 3, while 2.5 fails.
    constexpr double kLargest = 9e18;
    if (const double number = current(); current().is_number_float())
        if (number != std::trunc(number) || std::abs(number) > kLargest)
            fail(fmt::format("expected a whole number, found {}", number));
    value = current();
}

void JsonReader::value(float& value) {
    expect(Kind::Number, "a number");
    value = current();
}

void JsonReader::value(double& value) {
    expect(Kind::Number, "a number");
    value = current();
}

void JsonReader::value(std::string& value) {
    expect(Kind::Text, "a text");
    value = current();
}

size_t JsonReader::beginList() {
    expect(Kind::List, "a list");
    return current().size();
}

void JsonReader::enterElement(size_t index) {
    cursor.push_back({&current().at(index), {}, index});
}

void JsonReader::beginRecord() {
    expect(Kind::Record, "a record");
}

std::vector<std::string> JsonReader::memberNames() const {
    std::vector<std::string> names;
    for (const auto& member : current().items())
        names.push_back(member.key());
    return names;
}

// Needs a record under the cursor, which `beginRecord` checks. On false nothing was pushed, so
// `leave` must not be called.
bool JsonReader::enterMember(std::string_view name) {
    for (const auto& [key, member] : current().get_ref<const Json::object_t&>()) {
        if (key != name)
            continue;
        // Noted before the push, while the back of the cursor is still the record that `endRecord`
        // will check.
        if (unknown == Unknown::Fail)
            cursor.back().visited.push_back(&member);
        cursor.push_back({&member, key});
        return true;
    }
    return false;
}

void JsonReader::endRecord() {
    if (unknown == Unknown::Ignore)
        return;
    // Members are matched by address. The cursor must be back at the record, with each entered
    // member left again.
    const auto& visited = cursor.back().visited;
    for (const auto& [key, member] : current().get_ref<const Json::object_t&>())
        if (std::ranges::find(visited, &member) == visited.end())
            fail(fmt::format("unknown field \"{}\"", key));
}

void JsonWriter::fail(const std::string& fault) const {
    throw ContentError("writing a value", fault);
}

void JsonWriter::value(std::int64_t& value) {
    const fmt::format_int digits(value);
    text.append(digits.data(), digits.size());
}

// JSON has no infinities, and a value that cannot be read back would cost the whole record.
void JsonWriter::value(float& value) {
    // The shortest digits that read back as the same float: 0.1f gives "0.1", where going through
    // double would give a longer number.
    text += std::isfinite(value) ? fmt::to_string(value) : "0";
}

void JsonWriter::value(double& value) {
    text += std::isfinite(value) ? fmt::to_string(value) : "0";
}

size_t JsonWriter::beginList() {
    text += '[';
    // The length has a meaning only while reading; callers that write go by their own list.
    return 0;
}

bool JsonWriter::enterMember(std::string_view name) {
    separate();
    quote(name);
    text += ':';
    return true;
}

void JsonWriter::separate() {
    // Called only within an open list or record, so `text` is not empty. A written text ending in
    // "[" is no trap, since its closing quote comes last.
    if (text.back() != '{' && text.back() != '[')
        text += ',';
}

void JsonWriter::quote(std::string_view words) {
    // Printable ASCII without quotes and backslashes needs no escaping and is copied directly. The
    // rest goes through the library, which replaces invalid UTF-8 instead of throwing.
    const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(words, plain)) {
        text += Json(words).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    text += '"';
    text += words;
    text += '"';
}

}  // namespace engine
