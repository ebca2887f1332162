/*
 * Runs SQL over one SQLite connection. Each statement is prepared, given its values, stepped to
 * its end and finalised within a single call, and the result codes on that path go through
 * `expect`, which turns an unwanted one into an `Error`.
 */
#include "engine/store/database.h"

#include <sqlite3.h>

namespace zul {
namespace {

constexpr int kBusyWaitMilliseconds = 2000;

int bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, place, *number);
  const auto& text = std::get<std::string>(value);
  // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the values must stay
  // unchanged until the statement is finalised.
  return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Database::Value column(sqlite3_stmt* statement, int index) {
  if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) return sqlite3_column_int(statement, index);
  // Fetched before the byte count, because the fetch may convert the value to text and the count
  // must be that of the converted text.
  const unsigned char* text = sqlite3_column_text(statement, index);
  return std::string(text, text + sqlite3_column_bytes(statement, index));
}

}  // namespace

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the check, since SQLite usually gives a connection even when opening fails. It
  // must be closed, and it holds the error message.
  connection_.reset(opened);
  expect(result, SQLITE_OK);
  sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);
}

std::vector<Database::Row> Database::run(const char* statement, const Row& values) {
  sqlite3_stmt* prepared = nullptr;
  expect(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr), SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);

  int place = 0;
  // SQLite counts parameters from 1 but columns from 0.
  for (const Value& value : values) expect(bind(prepared, ++place, value), SQLITE_OK);

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int index = 0; index < sqlite3_column_count(prepared); ++index) row.push_back(column(prepared, index));
  }
  // The loop stops at anything but a row. An error halfway throws, and the rows gathered so far
  // are dropped.
  expect(result, SQLITE_DONE);
  return rows;
}

void Database::expect(int result, int wanted) const {
  if (result == wanted) return;
  const bool passing =
      result == SQLITE_BUSY || result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_NOMEM;
  throw Error(sqlite3_errmsg(connection_.get()), passing);
}

}  // namespace zul
