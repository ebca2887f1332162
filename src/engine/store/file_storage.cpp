#include "engine/store/file_storage.h"

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace zul {
namespace {

namespace fs = std::filesystem;

constexpr int kMillisecondsForAnotherGame = 5000;

struct DatabaseError {
  int code;
};

// Throws `DatabaseError`. Closing it rolls back an unfinished transaction.
class Database {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  explicit Database(const fs::path& file) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(file.c_str(), &handle);
    handle_.reset(handle);
    check(code);
    sqlite3_busy_timeout(handle, kMillisecondsForAnotherGame);
  }

  void run(const char* sql) { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  static bool nextRow(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

 private:
  static int check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError{code};
    return code;
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::string columnText(const Database::Statement& row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
  return {bytes, bytes + sqlite3_column_bytes(row.get(), column)};
}

void bindText(const Database::Statement& statement, int place, const std::string& text) {
  sqlite3_bind_text(statement.get(), place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

StoredValues readValues(const fs::path& file) {
  Database database(file);
  const auto health = database.prepare("PRAGMA quick_check");
  if (!Database::nextRow(health) || columnText(health, 0) != "ok") throw DatabaseError{SQLITE_CORRUPT};

  StoredValues values;
  if (!Database::nextRow(database.prepare("SELECT 1 FROM sqlite_master"))) return values;
  for (const auto row = database.prepare("SELECT key, value FROM profile"); Database::nextRow(row);) {
    auto& value = values[columnText(row, 0)];
    if (sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER) {
      value = sqlite3_column_int(row.get(), 1);
    } else {
      value = columnText(row, 1);
    }
  }
  return values;
}

void writeValues(const fs::path& file, const StoredValues& values) {
  Database database(file);
  database.run(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS profile (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
      "DELETE FROM profile");
  const auto insert = database.prepare("INSERT INTO profile VALUES (?, ?)");
  for (const auto& [key, value] : values) {
    bindText(insert, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
      sqlite3_bind_int(insert.get(), 2, *number);
    } else {
      bindText(insert, 2, std::get<std::string>(value));
    }
    Database::nextRow(insert);
    sqlite3_reset(insert.get());
  }
  database.run("COMMIT");
}

// The file's new name, which no earlier such file has; nothing if it could not be moved.
std::optional<fs::path> setAside(const fs::path& file) {
  std::error_code error;
  for (int number = 1;; ++number) {
    const fs::path aside = file.string() + ".unreadable-" + std::to_string(number);
    if (fs::exists(aside, error)) continue;
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
  }
}

// Trouble that says nothing about the file itself.
bool isPassingTrouble(int code) {
  return code == SQLITE_BUSY || code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_NOMEM;
}

class FileStorage : public Storage {
 public:
  FileStorage(fs::path file, std::function<void(std::string_view)> log)
      : file_(std::move(file)), log_(std::move(log)), writer_([this](const std::stop_token& stop) { write(stop); }) {}

  ~FileStorage() override {
    writer_.request_stop();
    writer_.join();
    reportFailure();
  }

  StoredValues load() override {
    try {
      return readValues(file_);
    } catch (const DatabaseError& error) {
      const auto aside = isPassingTrouble(error.code) ? std::nullopt : setAside(file_);
      mayWrite_ = aside.has_value();
      log_("The profile " + file_.string() + " cannot be read (" + sqlite3_errstr(error.code) + "); " +
           (aside ? "it is kept as " + aside->string() : "nothing will be saved this time"));
      return {};
    }
  }

  void save(const StoredValues& values) override {
    if (!mayWrite_) return;
    reportFailure();
    const std::lock_guard lock(mutex_);
    pending_ = values;
    wake_.notify_one();
  }

 private:
  // Of several saves that pile up, only the last is written.
  void write(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return pending_.has_value(); })) {
      const StoredValues values = *std::exchange(pending_, std::nullopt);
      lock.unlock();
      try {
        writeValues(file_, values);
      } catch (const DatabaseError& error) {
        failure_ = error.code;
      }
      lock.lock();
    }
  }

  void reportFailure() {
    const int code = failure_;
    if (code == std::exchange(reportedFailure_, code)) return;
    log_("The profile " + file_.string() + " could not be saved (" + sqlite3_errstr(code) + ")");
  }

  const fs::path file_;
  const std::function<void(std::string_view)> log_;
  // Cleared when saving would overwrite a profile that could not be read.
  bool mayWrite_ = true;
  int reportedFailure_ = SQLITE_OK;
  std::atomic<int> failure_ = SQLITE_OK;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<StoredValues> pending_;
  std::jthread writer_;
};

}  // namespace

std::shared_ptr<Storage> openFileStorage(fs::path file, std::function<void(std::string_view)> log) {
  return std::make_shared<FileStorage>(std::move(file), std::move(log));
}

}  // namespace zul
