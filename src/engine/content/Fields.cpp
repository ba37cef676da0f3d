/*
 * Carries whole numbers, vectors, colours and named values through a `Fields` cursor, with one
 * function for both reading and writing. Each `transfer` passes the value on in a form that the
 * cursor knows, such as a 64-bit number, a list or a text, and stores back what comes out. What
 * does not fit ends in `fail`, which throws.
 */
#include "engine/content/Fields.h"

#include <fmt/ranges.h>

namespace engine {
namespace {

template <int N>
void transferVector(Fields& fields, glm::vec<N, float>& vector) {
    // `holds` is false while writing, so a vector is always written as a list. Reading 2 into a
    // Vec3 gives (2, 2, 2).
    if (fields.holds(Fields::Kind::Number)) {
        fields.value(vector.x);
        vector = glm::vec<N, float>(vector.x);
        return;
    }
    std::array<float, size_t(N)> numbers;
    std::copy_n(&vector.x, N, numbers.begin());
    transfer(fields, numbers);
    std::ranges::copy(numbers, &vector.x);
}

}  // namespace

void Fields::reference(Object*&, Object* (*)(Node&)) {
    fail("only a component can refer to a node");
}

void transfer(Fields& fields, int& value) {
    std::int64_t wide = value;
    fields.value(wide);
    if (!std::in_range<int>(wide))
        fields.fail("the number is too large");
    value = int(wide);
}

void transfer(Fields& fields, Vec2& value) {
    transferVector(fields, value);
}

void transfer(Fields& fields, Vec3& value) {
    transferVector(fields, value);
}

void transfer(Fields& fields, Vec4& value) {
    transferVector(fields, value);
}

void transfer(Fields& fields, Color& value) {
    // Writing comes through here too, so a colour is written as four numbers and not as text.
    if (!fields.holds(Fields::Kind::Text)) {
        Vec4 channels = value.vec();
        transfer(fields, channels);
        value = Color::from(channels);
        return;
    }
    std::string text;
    fields.value(text);
    const auto color = Color::parse(text);
    if (!color)
        fields.fail(fmt::format("\"{}\" is not a colour like #rrggbb", text));
    value = *color;
}

void transferName(Fields& fields, int& index, std::span<const char* const> names) {
    // While writing, `index` must lie within `names`. While reading, its old value is ignored, and
    // the place of the first equal name replaces it.
    std::string name = fields.reading() ? "" : names[size_t(index)];
    fields.value(name);
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        fields.fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
    index = int(found - names.begin());
}

}  // namespace engine
