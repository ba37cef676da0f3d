#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/content/Fields.h"

namespace engine {

using Json = nlohmann::ordered_json;

/// Parses JSON with comments; a `ContentError` names `place`, the line and the column.
Json parseJson(std::string_view text, const std::string& place);

/// Fills fields from a JSON value.
class JsonReader : public Fields {
public:
    /// In content an unknown member is a slip of the pen; in a save or an answer it is somebody else's business.
    enum class Unknown { Fail, Ignore };

    JsonReader(const Json& document, std::string place, Unknown unknown = Unknown::Fail);
    JsonReader(std::string_view text, std::string place, Unknown unknown);
    virtual ~JsonReader();

    /// The value under the cursor.
    const Json& current() const { return *cursor.back().value; }

    bool reading() const override { return true; }
    Kind kind() const override;
    [[noreturn]] void fail(const std::string& fault) const override;
    void null() override {}
    void value(bool& value) override;
    void value(std::int64_t& value) override;
    void value(float& value) override;
    void value(double& value) override;
    void value(std::string& value) override;
    size_t beginList() override;
    void enterElement(size_t index) override;
    void endList() override {}
    void beginRecord() override;
    std::vector<std::string> memberNames() const override;
    bool enterMember(std::string_view name) override;
    void endRecord() override;
    void leave() override { cursor.pop_back(); }

private:
    struct Level {
        const Json* value;
        std::string_view member;  ///< empty for an element
        size_t index = 0;
        std::vector<const Json*> visited;
    };
    void expect(Kind wanted, const char* description) const;

    std::unique_ptr<Json> parsed;
    std::string place;
    Unknown unknown;
    std::vector<Level> cursor;
};

/// Writes fields straight to JSON text: saves are frequent, and need no tree in between.
class JsonWriter : public Fields {
public:
    virtual ~JsonWriter() = default;
    std::string take() { return std::move(text); }

    bool reading() const override { return false; }
    Kind kind() const override { return Kind::Null; }
    [[noreturn]] void fail(const std::string& fault) const override;
    void null() override { text += "null"; }
    void value(bool& value) override { text += value ? "true" : "false"; }
    void value(std::int64_t& value) override;
    void value(float& value) override;
    void value(double& value) override;
    void value(std::string& value) override { quote(value); }
    size_t beginList() override;
    void enterElement(size_t) override { separate(); }
    void endList() override { text += ']'; }
    void beginRecord() override { text += '{'; }
    std::vector<std::string> memberNames() const override { return {}; }
    bool enterMember(std::string_view name) override;
    void endRecord() override { text += '}'; }
    void leave() override {}

private:
    void separate();
    void quote(std::string_view words);

    std::string text;
};

template <class T>
std::string toJson(const T& value) {
    JsonWriter writer;
    transfer(writer, const_cast<T&>(value));  // writing changes nothing
    return writer.take();
}

/// Reads a saved value or an answer over `value`. Throws `ContentError` if it has the wrong shape.
template <class T>
void fromJson(std::string_view text, T& value, const std::string& place) {
    JsonReader reader(text, place, JsonReader::Unknown::Ignore);
    transfer(reader, value);
}

void withContentReader(const ResourceFile& file, const std::function<void(Fields&)>& read);

/// Reads a content file over `value`; `$name` stands for a constant of the palette.
template <class T>
void readContent(const ResourceFile& file, T& value) {
    withContentReader(file, [&](Fields& fields) { transfer(fields, value); });
}

}  // namespace engine
