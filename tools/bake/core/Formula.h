// Arithmetic where a recipe wants a number: + - * / % and brackets, sin and cos of degrees, abs, floor, min and max.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace bake {

using Variables = std::function<std::optional<double>(std::string_view name)>;

double Evaluate(std::string_view formula, const Variables& variables = {});

} // namespace bake
