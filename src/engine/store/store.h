#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace zul {

using StoredValues = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// Where a store's values rest between runs.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual StoredValues load() = 0;
  // Replaces everything, wholly or not at all.
  virtual void save(const StoredValues& values) = 0;
};

// Hand the same one to a second game, and that game finds what the first has flushed.
class MemoryStorage : public Storage {
 public:
  StoredValues load() override { return values_; }
  void save(const StoredValues& values) override { values_ = values; }

 private:
  StoredValues values_;
};

// The key/value settings store. A key that is missing, or holds the other type, reads as 0 or as empty text.
class Store {
 public:
  // With no storage, the values last as long as the store.
  explicit Store(std::shared_ptr<Storage> storage);

  int getInt(std::string_view key) const;
  std::string getText(std::string_view key) const;
  void setInt(std::string_view key, int value);
  void setText(std::string_view key, std::string_view value);

  // Only what has been flushed is there at the next start.
  void flush();

 private:
  std::shared_ptr<Storage> storage_;
  StoredValues values_;
};

}  // namespace zul
