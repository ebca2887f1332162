#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace zul {

// An SQLite file. Values only ever reach a statement as bound parameters.
class Database {
 public:
  using Value = std::variant<int, std::string>;
  using Row = std::vector<Value>;

  // What every call throws when it fails.
  struct Error : std::runtime_error {
    explicit Error(const char* reason, bool isPassing = false) : runtime_error(reason), passing(isPassing) {}

    // A lock, a full disk or the like: trouble that says nothing about the file itself.
    bool passing;
  };

  // Creates the file if there is none. Destruction rolls back an unfinished transaction.
  explicit Database(const std::string& file);

  // Runs one statement, with a value for each "?". Whatever is not an integer comes back as text.
  std::vector<Row> run(const char* statement, const Row& values = {});

 private:
  void expect(int result, int wanted) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace zul
