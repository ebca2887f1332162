#include "measurements.h"
#include "process.h"

namespace zul::bench {

// The two take turns, so that whatever else the machine does slows both.
void measureStart(Report& report) {
  constexpr int kStarts = 21;
  std::vector<double> empty;
  std::vector<double> game;
  for (int i = 0; i < kStarts; ++i) {
    empty.push_back(runToFirstFrame("zul-empty-window").seconds * 1000);
    game.push_back(runToFirstFrame("zul").seconds * 1000);
  }
  report.atMost("Median, over an empty window's", median(game) / median(empty), 2, "times",
                rounded(median(game)) + " ms over " + rounded(median(empty)));
}

}  // namespace zul::bench
