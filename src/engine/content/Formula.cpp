/*
 * Works out a formula in one pass over the text, without building a tree. `sum` calls `product`,
 * which calls `factor`, and a bracket leads back to `sum`; this nesting is what gives * / %
 * precedence over + and -. All of them eat from the front of the shared `rest`, so the order of
 * the attempts decides what is recognised.
 */
#include "engine/content/Formula.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

/// Recursive descent. A fault gives NaN, which every operation passes on.
struct FormulaParser {
    std::string_view rest;
    const Variables& variables;

    bool take(std::string_view token) {
        // Trimming even when the token is absent lets spaces stand between tokens, and leaves
        // `rest` empty after trailing ones.
        rest = trimmed(rest);
        const bool found = rest.starts_with(token);
        rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    std::string word() {
        const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '.'; });
        std::string text(rest.begin(), end);
        rest.remove_prefix(text.size());
        return text;
    }

    double bracketed() {
        const double value = sum();
        return take(")") ? value : NAN;
    }

    // A minus binds tighter than a product, and may repeat: "2--3" is 5. The functions are tried
    // before `word`, which would take "sin" for a malformed number.
    double factor() {
        if (take("-"))
            return -factor();
        if (take("("))
            return bracketed();
        if (take("sin("))
            return std::sin(glm::radians(bracketed()));
        if (take("cos("))
            return std::cos(glm::radians(bracketed()));
        if (take("$"))
            return variables(word());
        return parseNumber<double>(word()).value_or(NAN);
    }

    double product() {
        // Works from left to right: "7%4*2" is 3*2 = 6.
        for (double value = factor();;) {
            if (take("*"))
                value *= factor();
            else if (take("/"))
                value /= factor();
            else if (take("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double sum() {
        for (double value = product();;) {
            if (take("+"))
                value += product();
            else if (take("-"))
                value -= product();
            else
                return value;
        }
    }
};

}  // namespace

std::optional<double> evaluateFormula(std::string_view formula, const Variables& variables) {
    FormulaParser parser{formula, variables};
    const double value = parser.sum();
    // Text left over, as in "2 3", is a fault. The finite check catches both the NaN of a fault
    // and a division by zero.
    return parser.rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace engine
