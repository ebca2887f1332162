/*
 * Runs the measurements named on the command line, or the whole table if none is named, and exits
 * with success only if all of them meet their targets. run looks up every name before the first
 * measurement starts, so a misspelt one ends in the usage text at once. meetsTargets then runs
 * each in a forked copy, and a failure is noted without stopping the rest.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "measurements.h"
#include "process.h"

namespace zul::bench {
namespace {

struct Measurement {
  const char* name;
  const char* meaning;
  void (*make)(Report&);
};

// Without names these run from top to bottom. A new line here is enough for a measurement to be
// found by name and listed in the usage text.
constexpr Measurement kMeasurements[] = {
    {"host", "the host's frame in the full match, without drawing", measureHostFrame},
    {"traffic", "what one client receives in the full match", measureTraffic},
    {"crowded", "drawing 16 creatures nearby, on each large map", measureCrowdedView},
    {"ordinary", "drawing alone, on each medium map", measureOrdinaryView},
    {"presets", "drawing alone, on each medium map, at each graphics preset", measurePresets},
    {"start", "from starting the program to its first frame", measureStart},
    {"loading", "from hosting to the first frame of each large map", measureLoading},
    {"memory", "the program's resident memory hosting the full match, and what a host holds over map changes",
     measureMemory},
    {"list", "fetching a list of 1,000 games", measureGameList},
    {"check", "the web check, while strangers hold hundreds of connections", measureCheckUnderLoad},
};

int printUsage() {
  std::puts("Usage: scripts/bench [MEASUREMENT]...\n");
  for (const Measurement& measurement : kMeasurements)
    std::printf("  %-9s %s\n", measurement.name, measurement.meaning);
  return EXIT_FAILURE;
}

bool meetsTargets(const Measurement& measurement) {
  std::printf("\n%s: %s\n", measurement.name, measurement.meaning);
  // Flushed before the fork, or the copy would inherit the buffered text and could print it a
  // second time.
  std::fflush(stdout);
  // What a measurement changes in its process, such as the limit on open files, ends with the
  // copy; only its success or failure comes back.
  return ForkedCopy([&] {
           Report report;
           measurement.make(report);
           return report.allMet();
         })
      .succeeds();
}

int run(std::span<char*> names) {
  std::vector<Measurement> chosen;
  for (const std::string_view name : names) {
    const auto* found = std::ranges::find(kMeasurements, name, &Measurement::name);
    if (found == std::end(kMeasurements)) return printUsage();
    chosen.push_back(*found);
  }
  if (chosen.empty()) chosen.assign(std::begin(kMeasurements), std::end(kMeasurements));

  std::string failed;
  for (const Measurement& measurement : chosen) {
    if (!meetsTargets(measurement)) failed += std::string(" ") + measurement.name;
  }
  std::printf("\n%s%s\n", failed.empty() ? "Every target is met." : "Missed or failed:", failed.c_str());
  return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zul::bench

int main(int count, char** arguments) {
  // Leaves out the program's own name, so a call without arguments gives an empty span.
  return zul::bench::run({arguments + 1, arguments + count});
}
