/*
 * Calculates an expression while reading it, without building a tree. Sum asks Product for its
 * terms and Product asks Factor, so that *, / and % bind tighter than + and -; brackets lead back
 * to Sum. All of them eat from the front of `rest`, which is therefore also the place that Fail
 * reports.
 */
#include "platform/assets/arithmetic.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/assets/text.h"

namespace zav {
namespace {

struct Calculator {
  std::string_view rest;
  const std::function<double(std::string_view)>& value_of;

  [[noreturn]] void Fail() const {
    throw std::invalid_argument(fmt::format("cannot calculate at \"{}\"", rest));
  }

  bool Take(char symbol) {
    rest = Trim(rest);
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Works from left to right, so 10 - 4 - 3 is 3 and not 9.
  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else if (Take('%')) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    // The minus belongs to the next factor alone: -2 * 3 is (-2) * 3.
    if (Take('-')) return -Factor();
    if (Take('(')) return Bracketed();
    size_t length = 0;
    // Numbers and names are cut out alike, so that "1.5" and "row.cost" are both one word. A
    // bracket after the word makes it a function; otherwise a number is tried before a name.
    while (length < rest.size() &&
           (std::isalnum(rest[length]) || rest[length] == '_' || rest[length] == '.')) {
      ++length;
    }
    if (length == 0) Fail();
    const std::string_view word = rest.substr(0, length);
    rest.remove_prefix(length);
    if (Take('(')) return Apply(word, Bracketed());
    const std::optional<double> number = ToNumber(word);
    return number ? *number : value_of(word);
  }

  double Bracketed() {
    const double value = Sum();
    if (!Take(')')) Fail();
    return value;
  }

  double Apply(std::string_view function, double value) const {
    if (function == "floor") return std::floor(value);
    // Angles are in degrees: sin(90) is 1.
    if (function == "sin") return std::sin(value * std::numbers::pi / 180);
    if (function == "cos") return std::cos(value * std::numbers::pi / 180);
    throw std::invalid_argument(fmt::format("there is no function \"{}\"", function));
  }
};

}  // namespace

double Calculate(std::string_view expression, const std::function<double(std::string_view)>& value_of) {
  Calculator calculator{expression, value_of};
  const double value = calculator.Sum();
  // "2 3" stops before the 3 and fails here. Spaces at the end are no fault, since the last Take
  // has trimmed them.
  if (!calculator.rest.empty()) calculator.Fail();
  return value;
}

}  // namespace zav
