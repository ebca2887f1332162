/*
 * Compares the table of calls in a protocol page with the calls that the program declares, in both
 * directions. The page is read row by row into a map keyed by place and call name. The test then
 * looks up each declared call there and erases the row it finds, so what is left at the end is a
 * row without a declaration. Each mismatch becomes a line of text, so that one run reports them
 * together.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "support/declared_calls.h"

namespace zul {
namespace {

// A row of the protocol page's table of calls, as far as the declarations can check it.
struct DocumentedCall {
  size_t arguments = 0;
  From from = From::Anyone;
};

using CallsByPlace = std::map<std::pair<std::string, std::string>, DocumentedCall>;

std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  // The leading bar is skipped, so each later bar closes a cell: "| a | b |" gives "a" and "b".
  // The row must not be empty, which the caller ensures by taking only lines that start with a
  // bar.
  for (const char c : row.substr(1)) {
    if (c != '|') {
      cell += c;
      continue;
    }
    const size_t first = cell.find_first_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') + 1 - first));
    cell.clear();
  }
  return cells;
}

// The page says "host" for the server, "owner" for the owner of the identity, and anything else for a call that
// anyone may send and that counts only under the conditions written there.
From fromOf(const std::string& wording) {
  if (wording == "host") return From::Server;
  if (wording == "owner") return From::Owner;
  return From::Anyone;
}

// "name(a, b)" has two arguments, and "name()" none.
std::pair<std::string, size_t> callOf(const std::string& cell) {
  const size_t open = cell.find('(');
  // An empty cell has no bracket, so the first condition keeps back() from being called on an
  // empty string.
  if (open == std::string::npos || cell.back() != ')') return {cell, 0};
  const std::string inside = cell.substr(open + 1, cell.size() - open - 2);
  return {cell.substr(0, open), inside.empty() ? 0 : 1 + std::ranges::count(inside, ',')};
}

CallsByPlace documentedCalls(const std::string& page) {
  std::ifstream file(page);
  std::string line;
  // The header must match to the letter. If it is missing, the file is read to its end, the later
  // reads fail too and the map stays empty, which the test asserts against.
  while (std::getline(file, line) && line != "| On | Call | From | Counts only when | To |") {
  }
  // Drops the separator row that a Markdown table has under its header.
  std::getline(file, line);
  CallsByPlace calls;
  while (std::getline(file, line) && line.starts_with('|')) {
    const std::vector<std::string> cells = cellsOf(line);
    if (cells.size() != 5) ADD_FAILURE() << "a row of the table of calls has " << cells.size() << " cells: " << line;
    if (cells.size() < 3) continue;
    const auto [name, arguments] = callOf(cells[1]);
    // A second row for the same place and name replaces the first.
    calls[{cells[0], name}] = {arguments, fromOf(cells[2])};
  }
  return calls;
}

std::string wordingOf(From from) {
  // Indexed by the enumerator's value, so the words must keep the order of From.
  constexpr const char* kWordings[] = {"the host", "the owner", "anyone"};
  return kWordings[static_cast<size_t>(from)];
}

TEST(CallTable, NamesEveryDeclaredCallWithItsArgumentsAndSender) {
  CallsByPlace documented = documentedCalls(ZUL_PROTOCOL_PAGE);
  ASSERT_FALSE(documented.empty()) << "no table of calls in " << ZUL_PROTOCOL_PAGE;
  std::vector<std::string> differences;
  for (const DeclaredCall& call : declaredCalls()) {
    const std::string said = std::string(call.on) + " " + call.name;
    const auto row = documented.find({std::string(call.on), call.name});
    if (row == documented.end()) {
      differences.push_back(said + " is declared, from " + wordingOf(call.from) +
                            ", with arguments: " + std::to_string(call.types.size()) + ", and has no row");
      continue;
    }
    if (row->second.arguments != call.types.size()) {
      differences.push_back(said + " has arguments: " + std::to_string(call.types.size()) + ", and its row names " +
                            std::to_string(row->second.arguments));
    }
    if (row->second.from != call.from) {
      differences.push_back(said + " is from " + wordingOf(call.from) + ", and its row says " +
                            wordingOf(row->second.from));
    }
    // Comes last, because erasing invalidates `row`.
    documented.erase(row);
  }
  for (const auto& [place, row] : documented) {
    differences.push_back(place.first + " " + place.second + " has a row, and nothing declares it there");
  }
  EXPECT_THAT(differences, testing::IsEmpty());
}

}  // namespace
}  // namespace zul
