/*
 * Times honest checks against the real services for twelve seconds while 500 slow connections are
 * open, and reports the slowest.
 */
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "measurements.h"
#include "support/hostile_clients.h"
#include "support/real_services.h"
#include "support/udp_relay.h"

namespace zul::bench {
namespace {

constexpr double kSeconds = 12;

void allowMoreSockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // A process may raise its soft limit as far as the hard one without privileges.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

void measureCheckUnderLoad(Report& report) {
  allowMoreSockets();
  const RealServices services;
  const HostileClients strangers(*parseIp(services.address), 23480, {.connections = 500, .addresses = 20});
  const std::shared_ptr<HttpClient> client = makeHttpClient(5);
  std::vector<double> times;
  for (const double end = wallTime() + kSeconds; wallTime() < end;) {
    const double seconds = timeHonestCheck(*client, services.settings().mainHost);
    // A negative time stands for a check that failed, which must not pass for a fast one.
    require(seconds >= 0, "every honest check is answered");
    times.push_back(seconds * 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // percentile at 1 is the maximum, so a single slow check misses the target.
  report.atMost("Slowest check, beside 500 slow connections from 20 addresses", percentile(times, 1), 1000, "ms",
                "the median " + rounded(median(times)) + ", " + std::to_string(strangers.held()) + " held at the end");
}

}  // namespace zul::bench
