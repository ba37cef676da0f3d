#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

using Variables = std::function<double(const std::string& name)>;

/// Works out numbers, `$names`, + - * / %, brackets, and sin() and cos() of degrees. Nothing if it is malformed.
std::optional<double> evaluateFormula(std::string_view formula, const Variables& variables);

}  // namespace engine
