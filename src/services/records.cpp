#include "services/records.h"

namespace zul {

Records::Records(const std::string& file) : database_(file) {
  database_.run(
      "CREATE TABLE IF NOT EXISTS scores (device TEXT PRIMARY KEY, name TEXT NOT NULL, rank INTEGER NOT NULL) STRICT");
  database_.run("CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (rank DESC)");
  database_.run("CREATE TABLE IF NOT EXISTS cheaters (device TEXT PRIMARY KEY) STRICT");
}

bool Records::setScore(const std::string& device, const Score& score) {
  const bool known = !database_.run("SELECT 1 FROM scores WHERE device = ?", {device}).empty();
  database_.run("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT (device) DO UPDATE SET name = ?2, rank = ?3",
                {device, score.name, score.rank});
  return known;
}

std::vector<Score> Records::bestScores(int count) {
  std::vector<Score> scores;
  for (const Database::Row& row :
       database_.run("SELECT name, rank FROM scores ORDER BY rank DESC, rowid LIMIT ?", {count})) {
    scores.push_back({std::get<std::string>(row[0]), std::get<int>(row[1])});
  }
  return scores;
}

void Records::addCheater(const std::string& device) {
  database_.run("INSERT OR IGNORE INTO cheaters VALUES (?)", {device});
}

bool Records::isCheater(const std::string& device) {
  return !database_.run("SELECT 1 FROM cheaters WHERE device = ?", {device}).empty();
}

}  // namespace zul
