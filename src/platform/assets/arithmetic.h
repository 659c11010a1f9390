#pragma once

#include <functional>
#include <string_view>

namespace zav {

// Works out "index * 40 + sin(turn)". Throws std::invalid_argument for a faulty expression.
double Calculate(std::string_view expression, const std::function<double(std::string_view name)>& value_of);

}  // namespace zav
