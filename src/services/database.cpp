#include "services/database.h"

#include <sqlite3.h>

#include <utility>

namespace zav {
namespace {

[[noreturn]] void Fail(sqlite3* handle, std::string_view what) {
  throw DatabaseError(std::string(what) + ": " + (handle ? sqlite3_errmsg(handle) : "out of memory"));
}

}  // namespace

Database::Database(const std::string& path) : path_(path) {
  if (sqlite3_open_v2(path.c_str(), &handle_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string why = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
    sqlite3_close(handle_);
    throw DatabaseError("cannot open " + path + ": " + why);
  }
  sqlite3_busy_timeout(handle_, 5000);
  for (const char* setting :
       {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON"}) {
    if (sqlite3_exec(handle_, setting, nullptr, nullptr, nullptr) != SQLITE_OK) {
      const std::string why = sqlite3_errmsg(handle_);
      sqlite3_close(handle_);
      throw DatabaseError("cannot set up " + path + ": " + why);
    }
  }
}

Database::~Database() { sqlite3_close(handle_); }

Transaction::Transaction(Database& database) : database_(database), hold_(database.lock_) {
  if (database_.failing_) throw DatabaseError("the database is failing on purpose");
  Execute("BEGIN IMMEDIATE");
  open_ = true;
}

Transaction::~Transaction() {
  if (open_) sqlite3_exec(database_.handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Execute(std::string_view sql) {
  if (sqlite3_exec(database_.handle_, std::string(sql).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    Fail(database_.handle_, sql);
}

Statement Transaction::Prepare(std::string_view sql) {
  sqlite3_stmt* handle = nullptr;
  if (sqlite3_prepare_v2(database_.handle_, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) !=
      SQLITE_OK)
    Fail(database_.handle_, sql);
  return Statement(database_, handle);
}

int64_t Transaction::LastInsertId() const { return sqlite3_last_insert_rowid(database_.handle_); }
int Transaction::Changes() const { return sqlite3_changes(database_.handle_); }

void Transaction::Commit() {
  Execute("COMMIT");
  open_ = false;
}

Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), handle_(std::exchange(other.handle_, nullptr)) {}
Statement::~Statement() { sqlite3_finalize(handle_); }

void Statement::Check(int code) const {
  if (code != SQLITE_OK) Fail(database_->handle_, "binding a value");
}

Statement& Statement::Bind(int place, int64_t value) {
  Check(sqlite3_bind_int64(handle_, place, value));
  return *this;
}
Statement& Statement::Bind(int place, double value) {
  Check(sqlite3_bind_double(handle_, place, value));
  return *this;
}
Statement& Statement::Bind(int place, std::string_view text) {
  Check(sqlite3_bind_text64(handle_, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}
Statement& Statement::BindBlob(int place, std::string_view bytes) {
  Check(sqlite3_bind_blob64(handle_, place, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
  return *this;
}
Statement& Statement::BindNull(int place) {
  Check(sqlite3_bind_null(handle_, place));
  return *this;
}

bool Statement::Step() {
  switch (sqlite3_step(handle_)) {
    case SQLITE_ROW: return true;
    case SQLITE_DONE: return false;
    default: Fail(database_->handle_, sqlite3_sql(handle_));
  }
}

void Statement::Run() {
  while (Step()) {
  }
}

void Statement::Reset() {
  sqlite3_reset(handle_);
  sqlite3_clear_bindings(handle_);
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(handle_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(handle_, column); }
bool Statement::IsNull(int column) const { return sqlite3_column_type(handle_, column) == SQLITE_NULL; }

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
  return text ? std::string(text, sqlite3_column_bytes(handle_, column)) : std::string();
}

std::string Statement::Blob(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : std::string();
}

}  // namespace zav
