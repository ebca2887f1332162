/*
 * Keeps a profile in one SQLite table. Loading happens on the caller's thread, while `save` only
 * copies the values into a single slot and wakes the writer thread, which replaces the whole table
 * in one transaction. `mutex_` guards the slot and the failure text, which both threads touch. A
 * failed write is logged by the next `save` or by the destructor. `load` comes before the first
 * `save`, because it decides whether saving is allowed.
 */
#include "engine/store/file_storage.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/store/database.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

StoredValues readValues(const fs::path& file) {
  Database database(file);
  // Any answer but a single "ok" counts as damage. The error is not a passing one, so `load` sets
  // the file aside.
  if (database.run("PRAGMA quick_check") != std::vector<Database::Row>{{"ok"}}) throw Database::Error("it is damaged");

  StoredValues values;
  // A new file has no tables, which means an empty profile. A file with other tables but no
  // `profile` fails at the next query.
  if (database.run("SELECT 1 FROM sqlite_master").empty()) return values;
  // The cast keeps a key from coming back as an integer, which the `std::get` below would reject.
  for (const Database::Row& row : database.run("SELECT CAST(key AS TEXT), value FROM profile")) {
    values[std::get<std::string>(row[0])] = row[1];
  }
  return values;
}

void writeValues(const fs::path& file, const StoredValues& values) {
  Database database(file);
  // Takes the write lock up front. If a later statement throws, closing the database rolls back
  // and the old rows remain.
  database.run("BEGIN IMMEDIATE");
  database.run("CREATE TABLE IF NOT EXISTS profile (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  database.run("DELETE FROM profile");
  for (const auto& [key, value] : values) database.run("INSERT INTO profile VALUES (?, ?)", {key, value});
  database.run("COMMIT");
}

// The file's new name, which no earlier such file has; nothing if it could not be moved.
std::optional<fs::path> setAside(const fs::path& file) {
  std::error_code error;
  for (int number = 1;; ++number) {
    const fs::path aside = file.string() + ".unreadable-" + std::to_string(number);
    // A rename can replace an existing file, so used numbers are skipped: with 1 and 2 taken, the
    // file gets 3.
    if (fs::exists(aside, error)) continue;
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
  }
}

class FileStorage : public Storage {
 public:
  FileStorage(fs::path file, std::function<void(std::string_view)> log)
      : file_(std::move(file)), log_(std::move(log)), writer_([this](const std::stop_token& stop) { write(stop); }) {}

  ~FileStorage() override {
    writer_.request_stop();
    // Joined before the report, so that a failure of the last write is still logged.
    writer_.join();
    reportFailure();
  }

  StoredValues load() override {
    try {
      return readValues(file_);
    } catch (const Database::Error& error) {
      // The exception has already closed the database on its way here, so the file is free to be
      // renamed.
      const auto aside = error.passing ? std::nullopt : setAside(file_);
      mayWrite_ = aside.has_value();
      log_("The profile " + file_.string() + " cannot be read (" + error.what() + "); " +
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
    // Once a stop is requested, the wait returns what the predicate says, so a save that is still
    // pending is written before the loop ends.
    while (wake_.wait(lock, stop, [&] { return pending_.has_value(); })) {
      const StoredValues values = *std::exchange(pending_, std::nullopt);
      // Released during the write, so that `save` never waits for the disk.
      lock.unlock();
      try {
        writeValues(file_, values);
        lock.lock();
      } catch (const Database::Error& error) {
        lock.lock();
        failure_ = error.what();
      }
    }
  }

  // A failure that goes on is logged once.
  void reportFailure() {
    const std::lock_guard lock(mutex_);
    if (failure_ == std::exchange(reportedFailure_, failure_)) return;
    log_("The profile " + file_.string() + " could not be saved (" + failure_ + ")");
  }

  const fs::path file_;
  const std::function<void(std::string_view)> log_;
  // Cleared when saving would overwrite a profile that could not be read.
  bool mayWrite_ = true;
  std::string reportedFailure_;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<StoredValues> pending_;
  std::string failure_;
  // Declared last, because the thread starts at once and uses the members above.
  std::jthread writer_;
};

}  // namespace

std::shared_ptr<Storage> openFileStorage(fs::path file, std::function<void(std::string_view)> log) {
  return std::make_shared<FileStorage>(std::move(file), std::move(log));
}

}  // namespace zul
