#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/database.h"

namespace zul {

struct Score {
  std::string name;
  int rank = 0;
};

// How many rows each table keeps at most.
struct RecordLimits {
  int scores = 100'000;
  int cheaters = 100'000;
};

// What the services keep across restarts: one score for each device, and the devices that reported themselves.
// Every call throws when the database fails. Times are seconds since 1970.
//
// A full table makes room for a newcomer. Among the scores the lowest go first, and among equals the oldest, but only
// of devices that have not yet posted again an hour or more after their first: a player who comes back keeps their
// row whatever is added after them. Among the cheaters the oldest go first.
class Records {
 public:
  // ":memory:" keeps nothing.
  explicit Records(const std::string& file, RecordLimits limits = {});

  bool hasScore(const std::string& device);
  // False when the table is full of players who have come back, and so takes no new device.
  bool setScore(const std::string& device, const Score& score, std::int64_t now = 0);
  // Highest rank first; among equals, the device that posted first.
  std::vector<Score> bestScores(int count);

  bool isCheater(const std::string& device);
  void addCheater(const std::string& device);

 private:
  int count(const char* table);

  Database database_;
  RecordLimits limits_;
  int scores_ = 0;
  int cheaters_ = 0;
};

}  // namespace zul
