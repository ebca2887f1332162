/*
 * Holds the settings in a map in memory. The map is filled from the storage once, at construction;
 * reads and writes touch only the map, and `flush` hands all of it to the storage.
 */
#include "engine/store/store.h"

namespace zul {
namespace {

template <class T>
T valueOf(const StoredValues& values, std::string_view key) {
  // The map's `std::less<>` allows a search by `string_view` without building a string.
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T();
}

}  // namespace

Store::Store(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {
  if (storage_) values_ = storage_->load();
}

int Store::getInt(std::string_view key) const {
  return valueOf<int>(values_, key);
}

std::string Store::getText(std::string_view key) const {
  return valueOf<std::string>(values_, key);
}

void Store::setInt(std::string_view key, int value) {
  // Replaces a value of either type, so a key that held text holds an integer afterwards.
  values_[std::string(key)] = value;
}

void Store::setText(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

void Store::flush() {
  if (storage_) storage_->save(values_);
}

}  // namespace zul
