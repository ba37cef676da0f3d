#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"

namespace engine {

class Node;

/// The list of a record's fields. A record names them once, and is read, written and copied through that list:
///
///     void describe(engine::Fields& fields) { fields("radius", radius)("warning", warning); }
///
/// A field that the document lacks keeps its value. To teach it a new type, overload `transfer(Fields&, T&)`.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        if (enterMember(name)) {
            transfer(*this, value);
            leave();
        }
        return *this;
    }

    virtual bool reading() const = 0;

    // The rest is for `transfer` overloads. A cursor walks the document; these act on the value under it.

    enum class Kind { Null, Bool, Number, Text, List, Record };
    /// What the document holds here; only while reading.
    virtual Kind kind() const = 0;
    bool holds(Kind wanted) const { return reading() && kind() == wanted; }
    /// Throws a `ContentError` that names the place.
    [[noreturn]] virtual void fail(const std::string& fault) const = 0;

    virtual void null() = 0;
    virtual void value(bool& value) = 0;
    virtual void value(std::int64_t& value) = 0;
    virtual void value(float& value) = 0;
    virtual void value(double& value) = 0;
    virtual void value(std::string& value) = 0;
    /// A reference to a node or component. `pick` takes the wanted object from the node that a path leads to.
    virtual void reference(Object*& target, Object* (*pick)(Node&));

    /// Opens a list, and gives its length while reading.
    virtual size_t beginList() = 0;
    virtual void enterElement(size_t index) = 0;
    virtual void endList() = 0;

    virtual void beginRecord() = 0;
    virtual std::vector<std::string> memberNames() const = 0;
    virtual bool enterMember(std::string_view name) = 0;
    virtual void endRecord() = 0;

    /// Steps back out of an element or member.
    virtual void leave() = 0;

protected:
    ~Fields() = default;
};

template <class T>
concept Described = requires(T record, Fields& fields) {
    record.describe(fields);
};

/// An enum is written as its number, or as a name if a function `enumNames(T)` beside it lists them from 0 up.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    enumNames(value);
};

template <class T>
requires requires(Fields& fields, T& value) {
    fields.value(value);
}
void transfer(Fields& fields, T& value) {
    fields.value(value);
}

void transfer(Fields& fields, int& value);
/// A list of numbers, or one number for all.
void transfer(Fields& fields, Vec2& value);
void transfer(Fields& fields, Vec3& value);
void transfer(Fields& fields, Vec4& value);
/// "#rrggbb", "#rrggbbaa" or four numbers.
void transfer(Fields& fields, Color& value);
void transferName(Fields& fields, int& index, std::span<const char* const> names);

template <class T>
requires std::is_enum_v<T>
void transfer(Fields& fields, T& value) {
    int number = int(value);
    if constexpr (NamedEnum<T>)
        transferName(fields, number, enumNames(value));
    else
        transfer(fields, number);
    value = T(number);
}

template <Described T>
void transfer(Fields& fields, T& record) {
    fields.beginRecord();
    record.describe(fields);
    fields.endRecord();
}

/// A resource, by its path; "" for none.
template <std::derived_from<Resource> T>
void transfer(Fields& fields, const T*& resource) {
    std::string path = resource ? resource->path() : "";
    fields.value(path);
    if (!fields.reading())
        return;
    resource = Resources::get().tryLoad<T>(path);
    if (!resource && !path.empty())
        fields.fail("there is no " + path + T::kExtension);
}

template <class T>
void transfer(Fields& fields, std::optional<T>& value) {
    if (fields.reading())
        value = fields.holds(Fields::Kind::Null) ? std::nullopt : std::optional(T());
    if (value)
        transfer(fields, *value);
    else
        fields.null();
}

template <class List>
void transferElements(Fields& fields, List& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        fields.enterElement(i);
        transfer(fields, list[i]);
        fields.leave();
    }
    fields.endList();
}

template <class T>
void transfer(Fields& fields, std::vector<T>& list) {
    const size_t length = fields.beginList();
    if (fields.reading())
        list = std::vector<T>(length);
    transferElements(fields, list);
}

template <class T, size_t N>
void transfer(Fields& fields, std::array<T, N>& list) {
    if (fields.beginList() != N && fields.reading())
        fields.fail("expected a list of " + std::to_string(N));
    transferElements(fields, list);
}

/// The text that a map's key (a text, a whole number or an enum) is written as.
template <class Key>
std::string keyText(const Key& key) {
    if constexpr (std::same_as<Key, std::string>)
        return key;
    else
        return std::to_string(std::int64_t(key));
}

template <class Key>
Key parseKey(const Fields& fields, const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
        return text;
    } else {
        const auto number = parseNumber<std::int64_t>(text);
        if (!number)
            fields.fail("the key \"" + text + "\" is not a whole number");
        return Key(*number);
    }
}

template <class Key, class T, class Less>
void transfer(Fields& fields, std::map<Key, T, Less>& map) {
    fields.beginRecord();
    if (fields.reading()) {
        map.clear();
        for (const std::string& name : fields.memberNames())
            fields(name, map[parseKey<Key>(fields, name)]);
    } else {
        for (auto& [key, value] : map)
            fields(keyText(key), value);
    }
    fields.endRecord();
}

}  // namespace engine
