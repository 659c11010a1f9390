#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zav {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Statement;

// The services' one SQLite file. It is written ahead of a log, so that the operator's commands in another
// process read and write it beside a live server, and a server killed at any moment comes back with every
// committed change. All use goes through a Transaction, which also keeps the server's threads apart.
class Database {
 public:
  // Opens the file, or makes it. Throws DatabaseError.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& path() const { return path_; }

  // A test switch: while set, every transaction fails as a broken disk would, and changes nothing.
  void FailEveryTransaction(bool fail) { failing_ = fail; }

 private:
  friend class Transaction;
  friend class Statement;

  std::string path_;
  sqlite3* handle_ = nullptr;
  std::recursive_mutex lock_;
  bool failing_ = false;
};

// One request's worth of reads and writes: all of them or none. Leaving it without Commit() undoes them.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Statements without values, such as the schema.
  void Execute(std::string_view sql);
  Statement Prepare(std::string_view sql);
  int64_t LastInsertId() const;
  // Rows changed by the last statement.
  int Changes() const;
  void Commit();

 private:
  Database& database_;
  std::unique_lock<std::recursive_mutex> hold_;
  bool open_ = false;
};

// A prepared statement with bound values; columns and places count from 0, as the text's "?"s from 1.
class Statement {
 public:
  Statement(Statement&& other) noexcept;
  ~Statement();

  Statement& Bind(int place, int64_t value);
  Statement& Bind(int place, int value) { return Bind(place, static_cast<int64_t>(value)); }
  Statement& Bind(int place, double value);
  Statement& Bind(int place, std::string_view text);
  Statement& Bind(int place, const char* text) { return Bind(place, std::string_view(text)); }
  Statement& BindBlob(int place, std::string_view bytes);
  Statement& BindNull(int place);

  // True while there is a row to read; false once done. Throws DatabaseError.
  bool Step();
  // Steps to the end, for statements that return nothing.
  void Run();
  void Reset();

  int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  std::string Blob(int column) const;
  bool IsNull(int column) const;

 private:
  friend class Transaction;
  Statement(Database& database, sqlite3_stmt* handle) : database_(&database), handle_(handle) {}
  void Check(int code) const;

  Database* database_;
  sqlite3_stmt* handle_;
};

}  // namespace zav
