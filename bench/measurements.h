#pragma once

#include <string>

#include "report.h"

// Each runs in a process of its own. A KB is 1,000 bytes and an MB a million.
namespace zul::bench {

void measureHostFrame(Report& report);
void measureTraffic(Report& report);
void measureCrowdedView(Report& report);
void measureOrdinaryView(Report& report);
void measurePresets(Report& report);
void measureStart(Report& report);
void measureLoading(Report& report);
void measureMemory(Report& report);
struct ShippedMatch {
  // The most resident memory, in MB.
  double memory = 0;
  // How many got into the match, the host among them.
  int players = 0;
  // The map, its size and its objects, as the guests found them.
  std::string settings;
};
// `zul` itself, hosting up to 31 guests.
ShippedMatch shippedMatchMemory();
void measureGameList(Report& report);
void measureCheckUnderLoad(Report& report);

}  // namespace zul::bench
