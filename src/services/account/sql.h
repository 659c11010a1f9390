/*
 * Prepares a statement and binds each argument by its C++ type; Query returns it for stepping
 * through rows, while Execute runs it at once.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "services/database.h"

// Statements of the account service: prepared, with every value bound.
namespace zav {

template <class T>
void BindValue(Statement& statement, int index, const T& value) {
  // Takes bool and every integer width, all stored as 64 bits.
  if constexpr (std::integral<T>) {
    statement.Bind(index, static_cast<int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    statement.Bind(index, static_cast<double>(value));
  } else {
    statement.Bind(index, std::string_view(value));
  }
}

// An empty optional becomes NULL, not 0 or "".
template <class T>
void BindValue(Statement& statement, int index, const std::optional<T>& value) {
  if (value) {
    BindValue(statement, index, *value);
  } else {
    statement.BindNull(index);
  }
}

// Values bind to the "?" in order.
template <class... Values>
Statement Query(Transaction& transaction, std::string_view sql, const Values&... values) {
  Statement statement = transaction.Prepare(sql);
  // Parameters count from 1, hence the increment before each bind; the fold runs left to right.
  int index = 0;
  (BindValue(statement, ++index, values), ...);
  return statement;
}

template <class... Values>
void Execute(Transaction& transaction, std::string_view sql, const Values&... values) {
  Query(transaction, sql, values...).Run();
}

}  // namespace zav
