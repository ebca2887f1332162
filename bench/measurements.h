#pragma once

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
// The resident memory of `zul` itself, in MB, hosting up to 31 guests. `players` is how many got into the match.
double shippedMatchMemory(int& players);
void measureGameList(Report& report);
void measureCheckUnderLoad(Report& report);

}  // namespace zul::bench
