#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace zul {

// Owns the meshes, textures, materials, clips and skins of one running game. Each is made when it is first asked
// for and lives as long as the game, so a plain pointer to it is always safe.
class Assets {
 public:
  // The asset of this type and name; `make` returns it by value, and runs only the first time.
  template <class T, class Make>
  T* get(std::string_view name, const Make& make) {
    if (T* known = find<T>(name)) return known;
    const std::shared_ptr<T> made(new T(make()));
    shelves_[typeid(T)].emplace(name, made);
    return made.get();
  }

  // Of all types.
  size_t count() const {
    size_t made = 0;
    for (const auto& [type, shelf] : shelves_) made += shelf.size();
    return made;
  }

  // Null when nobody has asked for it yet.
  template <class T>
  T* find(std::string_view name) {
    const Shelf& shelf = shelves_[typeid(T)];
    const auto found = shelf.find(name);
    return found == shelf.end() ? nullptr : static_cast<T*>(found->second.get());
  }

 private:
  using Shelf = std::map<std::string, std::shared_ptr<void>, std::less<>>;

  std::unordered_map<std::type_index, Shelf> shelves_;
};

}  // namespace zul
