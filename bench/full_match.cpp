/*
 * Plays a full match over loopback, with the host in one world and the guests in another, and
 * measures the time of the host's frame and the traffic to one client. Stepping the guests' world
 * calls FullMatch::frame, which steers every game, pumps the relay and times one step of the host.
 * The late joiner alone connects through the relay, so the relay's counter and hook see just its
 * traffic.
 */
#include "arrivals.h"
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "measurements.h"
#include "players.h"
#include "support/udp_relay.h"

namespace zul::bench {
namespace {

// The full match at 60 frames a second, with one seat left for a late joiner. Between two frames of the host all the
// guests have theirs, so the host finds its caches as cold as drawing would leave them.
class FullMatch {
 public:
  FullMatch() {
    enterMatch(host);
    guests.beforeFrame = [this] { frame(); };
    // Seat 0 is the host's and the last seat is left for admitLateJoiner, so this fills seats 1 to
    // kFullMatchPlayers - 2.
    for (int seat = 1; seat < kFullMatchPlayers - 1; ++seat) {
      startJoining(addPlayer(guests, seat), address_);
      // Not all in the same frame, or they would send their states in step ever after.
      guests.step();
    }
    for (const auto& guest : guests.games) {
      require(guests.runUntil([&] { return creaturesShown(*guest) == kFullMatchPlayers - 1; }, 20), "all get in");
    }
    fillSea(host);
    guests.run(2);
  }

  // It comes in through the relay. Returns once it has the whole sea and knows everybody's look.
  TestGame& admitLateJoiner() {
    TestGame& joiner = addPlayer(guests, kFullMatchPlayers - 1);
    startJoining(joiner, {kLoopbackIp, relay.port});
    require(guests.runUntil([&] { return creaturesShown(joiner) == kFullMatchPlayers; }), "the late joiner gets in");
    require(worldObjects(joiner).size() == worldObjects(host).size(), "the late joiner has every object");
    return joiner;
  }

  // In milliseconds each.
  std::vector<double> timeHostFrames(double seconds) {
    // frame adds a time whenever the guests' world runs, joining and settling included, so the
    // earlier ones are dropped before the stretch that counts.
    hostFrames_.clear();
    guests.run(seconds);
    return hostFrames_;
  }

  // In KB/s.
  double relayedOver(double seconds) {
    // The counter also holds what came before, so only the difference counts: 180,000 bytes over
    // 10 seconds are 180 KB, or 18 KB/s.
    const std::uint64_t before = relay.sentToClient;
    guests.run(seconds);
    return static_cast<double>(relay.sentToClient - before) / 1000 / seconds;
  }

 private:
  void frame() {
    pace_.waitForFrame(guests.frameTime);
    const auto play = [this](TestGame& game, int seat) { swimming ? swim(game, seat) : releasePad(game); };
    play(host, 0);
    for (int seat = 1; seat <= std::ssize(guests.games); ++seat) play(*guests.games[seat - 1], seat);
    // Pumped before the host's step, so that the step can find what the joiner sent, and again
    // after it, so that the answers go on in the same frame. Both stay outside the timed part.
    relay.pump();
    const double start = wallTime();
    hostWorld_.step();
    hostFrames_.push_back((wallTime() - start) * 1000);
    relay.pump();
  }

  TestWorld hostWorld_{1};
  Pace pace_;
  std::vector<double> hostFrames_;

 public:
  // Members are initialised in the order of declaration, across the access sections: host needs
  // hostWorld_, address_ needs host, and relay needs the port in address_. Moving one above what
  // it needs would use it before it is built.
  TestGame& host = addPlayer(hostWorld_, 0);
  // The member host hides the function of that name, hence the qualified call.
  const Address address_ = bench::host(host, fullMatchOn("Marine"));
  // Running their world runs the host too.
  TestWorld guests{2};
  UdpRelay relay{address_.port};
  bool swimming = true;
};

}  // namespace

void measureHostFrame(Report& report) {
  constexpr size_t kFewObjects = 50;
  constexpr double kSeconds = 10;
  FullMatch match;
  match.admitLateJoiner();
  match.guests.run(2);
  const std::vector<double> full = match.timeHostFrames(kSeconds);
  // Had a player or a predator been lost during the timing, the figures would be those of a
  // smaller match.
  requireFullMatch(match.host);

  std::vector<Ref<SceneObject>> objects = worldObjects(match.host);
  const std::string scene = toText(static_cast<int>(objects.size())) + " world objects";
  // The same match goes on with 50 objects, so the ratio of the two medians shows what the rest
  // cost the host. From 0.4 ms, the limit of 1.5 times allows 0.6 ms.
  for (; objects.size() > kFewObjects; objects.pop_back()) match.host.engine.network().destroy(*objects.back());
  match.guests.run(1);
  const std::vector<double> sparse = match.timeHostFrames(kSeconds);
  requireFullMatch(match.host);

  report.atMost("Median", median(full), 1, "ms", scene);
  report.atMost("99th percentile", percentile(full, 0.99), 3, "ms", "the longest " + rounded(percentile(full, 1)));
  report.atMost("Median, over that with 50 world objects", median(full) / median(sparse), 1.5, "times",
                "that is " + rounded(median(sparse)) + " ms");
}

void measureTraffic(Report& report) {
  FullMatch match;
  ArrivalTally arrivals;
  // Hooked in before the joiner connects, because the tally can tell catching up from play only
  // once it has seen the welcome.
  match.relay.onToClient = [&](ByteView datagram) { arrivals.arrive(datagram); };
  const double start = match.host.engine.clock().now;
  TestGame& joiner = match.admitLateJoiner();
  const double catchingUp = match.host.engine.clock().now - start;
  // Ends the tally at the moment the joiner has everything, so that the seconds of play measured
  // next aren't added to it.
  match.relay.onToClient = nullptr;
  require(arrivals.of(Reason::Welcome) > 0 && arrivals.of(Reason::Buffered) > 0,
          "the joiner is welcomed and caught up");
  match.guests.run(2);
  const double playing = match.relayedOver(10);
  requireFullMatch(joiner);
  report.atMost("Everyone swimming at high tide", playing, 18, "KB/s", "with IP and UDP headers");

  // From the next frame on, frame releases the pads instead of steering.
  match.swimming = false;
  turnTide(match.host);
  const auto asleep = [&] { return match.host.scene().findAllTagged(kEnemyTag).empty(); };
  require(match.guests.runUntil(asleep, 100), "the predators reach their dens");
  match.guests.run(1);
  report.atMost("Everyone at rest at low tide", match.relayedOver(5), 1, "KB/s",
                "once the predators are in their dens");
  report.atMost("A late joiner's catching up", arrivals.catchingUp(), 64, "KB", catchUpParts(arrivals));
  Report::mention("The play that it was sent meanwhile", arrivals.of(Reason::Play), "KB",
                  "over those " + rounded(catchingUp) + " s, and " + rounded(arrivals.of(Reason::Upkeep)) +
                      " of beats and acknowledgements");
}

}  // namespace zul::bench
