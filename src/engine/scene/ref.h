#pragma once

#include <cstdint>

#include "engine/core/fail.h"

namespace zul {

// The record of one object's life. The scene reuses it for later objects under a new generation.
struct Lifetime {
  std::uint32_t generation = 0;
  bool alive = false;
};

// A checked handle to a scene object or to one of its components. It reads as empty from the moment the object is
// destroyed, but `->` keeps working to the end of that frame, so the code that destroyed it can carry on.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), lifetime_(&target.lifetime()), generation_(lifetime_->generation) {}
  Ref(T* target) {
    if (target) *this = Ref(*target);
  }

  T* get() const { return inMemory() && lifetime_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!inMemory()) fail("an empty or expired reference was used");
    return target_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  bool inMemory() const { return lifetime_ && lifetime_->generation == generation_; }

  T* target_ = nullptr;
  const Lifetime* lifetime_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace zul
