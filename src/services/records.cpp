/*
 * Keeps scores and cheaters in two SQLite tables, each held to its row limit. The constructor
 * creates or upgrades the tables and counts their rows once. From then on scores_ and cheaters_
 * follow each insert and delete, so a full table is noticed without counting again; this relies on
 * nothing else adding or removing rows meanwhile. A new device is added in a fixed order: look for
 * its row, make room if the table is full, then insert.
 */
#include "services/records.h"

#include <algorithm>

namespace zul {
namespace {

// Between a device's first post and one that shows that its player came back. The table counts in minutes, which its
// 32-bit integers hold for thousands of years.
constexpr int kReturnAfter = 60;

int minutes(std::int64_t seconds) {
  return static_cast<int>(seconds / 60);
}

}  // namespace

Records::Records(const std::string& file, RecordLimits limits) : database_(file), limits_(limits) {
  database_.run(
      "CREATE TABLE IF NOT EXISTS scores (device TEXT PRIMARY KEY, name TEXT NOT NULL, rank INTEGER NOT NULL) STRICT");
  database_.run("CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (rank DESC)");
  database_.run("CREATE TABLE IF NOT EXISTS cheaters (device TEXT PRIMARY KEY) STRICT");
  // Files from before there was any bound hold only players who were there before any flood.
  const std::vector<Database::Row> columns = database_.run("SELECT name FROM pragma_table_info('scores')");
  // A table that was just created lacks these columns as well and gets them here; it is empty, so
  // the defaults mark nobody. The index on "returned" has to come after this step.
  if (std::ranges::find(columns, Database::Row{std::string("first")}) == columns.end()) {
    database_.run("ALTER TABLE scores ADD COLUMN first INTEGER NOT NULL DEFAULT 0");
    database_.run("ALTER TABLE scores ADD COLUMN returned INTEGER NOT NULL DEFAULT 1");
  }
  database_.run("CREATE INDEX IF NOT EXISTS scores_to_forget ON scores (returned, rank)");
  scores_ = count("scores");
  cheaters_ = count("cheaters");
}

// The name is joined into the statement because SQL placeholders stand for values, not tables.
// Callers pass fixed names only.
int Records::count(const char* table) {
  return std::get<int>(database_.run((std::string("SELECT count(*) FROM ") + table).c_str()).at(0).at(0));
}

bool Records::hasScore(const std::string& device) {
  return !database_.run("SELECT 1 FROM scores WHERE device = ?", {device}).empty();
}

bool Records::setScore(const std::string& device, const Score& score, std::int64_t now) {
  // The latest first post that counts as an hour old. A device first seen in minute 100 is marked
  // as returned by a post in minute 160 (160 - 60 = 100), but not by one in minute 159.
  const int returnedBefore = minutes(now) - kReturnAfter;
  if (hasScore(device)) {
    // The new name and rank replace the old ones, even if the rank is lower. "returned" stays set
    // once it is, and "first" and the rowid are left alone, so the device keeps its place among
    // equals.
    database_.run("UPDATE scores SET name = ?2, rank = ?3, returned = returned OR first <= ?4 WHERE device = ?1",
                  {device, score.name, score.rank, returnedBefore});
    return true;
  }
  if (scores_ >= limits_.scores) {
    // RETURNING yields a row only if one was deleted. When all rows have returned = 1, the inner
    // query finds nothing, the result is empty and the newcomer is refused.
    const bool roomMade = !database_
                               .run(
                                   "DELETE FROM scores WHERE rowid = (SELECT rowid FROM scores WHERE returned = 0 "
                                   "ORDER BY rank, rowid LIMIT 1) RETURNING 1")
                               .empty();
    if (!roomMade) return false;
    --scores_;
  }
  database_.run("INSERT INTO scores (device, name, rank, first, returned) VALUES (?, ?, ?, ?, 0)",
                {device, score.name, score.rank, minutes(now)});
  ++scores_;
  return true;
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
  // A repeated report ends here, before it could push out another device's row or break the
  // primary key.
  if (isCheater(device)) return;
  if (cheaters_ >= limits_.cheaters) {
    // Rows are added with growing rowids, so the smallest belongs to the oldest report.
    database_.run("DELETE FROM cheaters WHERE rowid = (SELECT min(rowid) FROM cheaters)");
    --cheaters_;
  }
  database_.run("INSERT INTO cheaters VALUES (?)", {device});
  ++cheaters_;
}

bool Records::isCheater(const std::string& device) {
  return !database_.run("SELECT 1 FROM cheaters WHERE device = ?", {device}).empty();
}

}  // namespace zul
