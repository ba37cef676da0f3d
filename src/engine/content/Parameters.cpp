/*
 * Replaces the names and formulas in a JSON tree by their values. `substitute` walks the tree and
 * hands each text to `substituteText`, whose first characters decide between a formula, a single
 * value and a text with insertions. All three find names through `lookUp`, and what it returns is
 * not substituted again. Any fault throws with the file's name.
 */
#include "engine/content/Parameters.h"

#include "engine/content/ContentError.h"
#include "engine/content/Formula.h"

namespace engine {

std::unique_ptr<JsonDocument> JsonDocument::load(const ResourceFile& file) {
    auto document = std::make_unique<JsonDocument>();
    document->root = parseJson(file.read(), file.name);
    return document;
}

Json Parameters::substitute(const Json& value) const {
    if (value.is_string())
        return substituteText(value);
    if (!value.is_structured())
        return value;
    // Works on a copy. In a record the loop visits the values, so member names stay as written.
    Json result = value;
    for (Json& part : result)
        part = substitute(part);
    return result;
}

void Parameters::fail(const std::string& fault) const {
    throw ContentError(file, fault);
}

const Json& Parameters::lookUp(const std::string& name) const {
    // Own values hide palette entries of the same name. The result refers into `values` or the
    // palette, not to a copy.
    if (const auto own = values.find(name); own != values.end())
        return own->second;
    const auto* palette = Resources::get().tryLoad<JsonDocument>("Palette");
    if (!palette || !palette->root.contains(name))
        fail(fmt::format("${} is neither a parameter nor in the palette", name));
    return palette->root.at(name);
}

Json Parameters::substituteText(const std::string& text) const {
    if (text.starts_with('='))
        return evaluate(text);
    // "$n" keeps the value's type, so it can stand for a number or a whole list; "${n}" always
    // ends up as text.
    if (text.starts_with('$') && !text.starts_with("${"))
        return lookUp(text.substr(1));
    return interpolate(text);
}

std::string Parameters::interpolate(std::string text) const {
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${", open)) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            fail(fmt::format("\"{}\" lacks a closing brace", text));
        const Json& value = lookUp(text.substr(open + 2, close - open - 2));
        const std::string words = value.is_string() ? value.get<std::string>() : value.dump();
        text.replace(open, close - open + 1, words);
        // Steps over the inserted words, so a "${" within them is not expanded. With n = 12,
        // "a${n}b" becomes "a12b" and the search resumes at "b".
        open += words.size();
    }
    return text;
}

Json Parameters::evaluate(const std::string& formula) const {
    const auto result = evaluateFormula(std::string_view(formula).substr(1), [this](const std::string& name) {
        const Json& value = lookUp(name);
        if (!value.is_number())
            fail(fmt::format("${} is not a number", name));
        return value.get<double>();
    });
    if (!result)
        fail(fmt::format("cannot work out \"{}\"", formula));
    // Below this bound a double holds whole numbers exactly. "=2*3" becomes the integer 6, "=7/2"
    // stays 3.5.
    constexpr double kLargestWhole = 1e15;
    return *result == std::trunc(*result) && std::abs(*result) < kLargestWhole ? Json(std::int64_t(*result))
                                                                               : Json(*result);
}

}  // namespace engine
