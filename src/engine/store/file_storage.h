#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/store/store.h"

namespace zul {

// Storage in an SQLite file. Saving happens on a thread of its own, so it never holds up a frame, and the last save
// is finished before the storage is destroyed. A file that is no profile is set aside under another name.
// `log` is only called on the caller's thread.
std::shared_ptr<Storage> openFileStorage(std::filesystem::path file, std::function<void(std::string_view)> log);

}  // namespace zul
