/*
 * Registers 1,000 hosts with the real services, each from a loopback address and a socket of its
 * own, and times how long a game takes to fetch the list of them. The hosts act only when tend is
 * called, so measureGameList tends them while they connect and before each fetch.
 */
#include <sys/resource.h>

#include "engine/engine.h"
#include "engine/master/master_client.h"
#include "engine/net/udp_sockets.h"
#include "measurements.h"
#include "players.h"
#include "support/real_services.h"
#include "support/udp_relay.h"

namespace zul::bench {
namespace {

constexpr size_t kGames = 1000;
// Each host has a loopback address of its own, since one address may only list a few games.
constexpr Ip kFirstHost = 0x7f100001;
constexpr double kFrameTime = 1.0 / 60;

// A host that does nothing but stay listed.
void tend(Transport& host) {
  // Takes every waiting event and answers each challenge over the link it came by, first with its
  // token and then with the registration. Other messages are passed over.
  while (const std::optional<TransportEvent> event = host.poll()) {
    const std::optional<ServiceMessage> message = decodeServiceMessage(event->bytes);
    const auto* challenge = as<Challenge>(message);
    if (!challenge) continue;
    const HostRecord record{"Thirteen char", "  Lighthouse\nL M S", 1, kFullMatchPlayers, {kLoopbackIp, host.port()}};
    host.send(event->link, Delivery::Reliable, encode(Proof{challenge->token}));
    host.send(event->link, Delivery::Reliable, encode(Registration{StaticV::gameName, record}));
  }
  host.flush();
}

void allowMoreSockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // Every host keeps a socket open in this process, so it needs more than 1,000 descriptors at
  // once.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// In milliseconds, for a game that runs at 60 frames a second.
double fetchList(Engine& asker) {
  const double start = wallTime();
  asker.master().clearHostList();
  asker.master().requestHostList(StaticV::gameName);
  // The list was cleared above, so its first entries end the wait. Time passes in frames of about
  // 16.7 ms, and after 5 seconds the wait ends with the list still empty.
  for (Pace pace; asker.master().hostList().empty() && wallTime() < start + 5; asker.frame(kFrameTime)) {
    pace.waitForFrame(kFrameTime);
  }
  return (wallTime() - start) * 1000;
}

}  // namespace

void measureGameList(Report& report) {
  allowMoreSockets();
  const RealServices services;
  std::vector<std::unique_ptr<Transport>> hosts;
  const auto tendHosts = [&] { std::ranges::for_each(hosts, [](const auto& host) { tend(*host); }); };
  for (Ip ip = kFirstHost; hosts.size() < kGames; ++ip) {
    require(hosts.emplace_back(makeUdpSockets(ip)->open(0, 1)) != nullptr, "every host gets a socket");
    hosts.back()->connect({*parseIp(services.address), kMasterPort});
    if (hosts.size() % 20 == 0) tendHosts();
  }

  Engine asker(Devices{.sockets = makeUdpSockets()});
  asker.master().setAddress(services.address, kMasterPort, kFacilitatorPort);
  // These fetches aren't timed: they repeat, 100 times at most, until the services list every
  // host.
  for (int tries = 0; tries < 100 && asker.master().hostList().size() < kGames; ++tries) {
    tendHosts();
    fetchList(asker);
  }
  // With an odd number the median is one of the times, the 11th in order.
  std::vector<double> times(21);
  for (double& time : times) {
    tendHosts();
    time = fetchList(asker);
    require(asker.master().hostList().size() == kGames, "the whole list arrives");
  }
  report.atMost("Median, at 60 frames a second", median(times), 100, "ms",
                "the longest " + rounded(percentile(times, 1)));
}

}  // namespace zul::bench
