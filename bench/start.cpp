#include "measurements.h"
#include "process.h"

namespace zul::bench {

// The three take turns, so that whatever else the machine does slows all of them. The target is for a start that finds
// its shaders compiled, as every start after a player's first does.
void measureStart(Report& report) {
  constexpr int kStarts = 21;
  const ShaderCache filled;
  filled.use();
  runToFirstFrame("zul");
  std::vector<double> empty;
  std::vector<double> warm;
  std::vector<double> cold;
  double coldMemory = 0;
  double warmMemory = 0;
  for (int i = 0; i < kStarts; ++i) {
    empty.push_back(runToFirstFrame("zul-empty-window").seconds * 1000);
    const FirstFrame found = runToFirstFrame("zul");
    warm.push_back(found.seconds * 1000);
    warmMemory = std::max(warmMemory, found.residentMemory);
    const ShaderCache none;
    none.use();
    const FirstFrame compiled = runToFirstFrame("zul");
    cold.push_back(compiled.seconds * 1000);
    coldMemory = std::max(coldMemory, compiled.residentMemory);
    filled.use();
  }
  report.atMost("Median, over an empty window's", median(warm) / median(empty), 2, "times",
                rounded(median(warm)) + " ms over " + rounded(median(empty)) + ", shaders cached");
  Report::mention("Median with no shader cached", median(cold), "ms", "the first start on a machine");
  Report::mention("Resident memory at the first frame", warmMemory, "MB", "the most, shaders cached");
  Report::mention("The same with no shader cached", coldMemory, "MB", "the most");
}

}  // namespace zul::bench
