#pragma once

#include <string>
#include <vector>

#include "engine/store/database.h"

namespace zul {

struct Score {
  std::string name;
  int rank = 0;
};

// What the services keep across restarts: one score for each device, and the devices that reported themselves.
// Every call throws when the database fails.
class Records {
 public:
  // ":memory:" keeps nothing.
  explicit Records(const std::string& file);

  // True when it replaced an earlier score.
  bool setScore(const std::string& device, const Score& score);
  // Highest rank first; among equals, the device that posted first.
  std::vector<Score> bestScores(int count);

  void addCheater(const std::string& device);
  bool isCheater(const std::string& device);

 private:
  Database database_;
};

}  // namespace zul
