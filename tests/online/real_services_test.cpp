#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/text.h"
#include "engine/master/messages.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"
#include "online/real_world.h"
#include "services/web_server.h"
#include "services/web_service.h"
#include "support/build_folder.h"
#include "support/hostile_clients.h"
#include "support/udp_relay.h"

namespace zul {
namespace {

using testing::HasSubstr;

// A plain socket of the system, for what no well-behaved client would do.
struct RawSocket {
  RawSocket(int type, const std::string& ip, std::uint16_t port)
      : handle(socket(AF_INET, type, 0)), address{AF_INET, htons(port), {inet_addr(ip.c_str())}} {}
  ~RawSocket() { close(handle); }

  void send(const Bytes& bytes) {
    ASSERT_EQ(connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  // Connections are accepted by the system and then never answered.
  void listenSilently() {
    ASSERT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    listen(handle, 1);
  }

  int handle;
  sockaddr_in address;
};

HttpReply replyTo(const HttpRequest& request, double timeout = 20) {
  const std::shared_ptr<HttpClient> client = makeHttpClient(timeout);
  const PendingReply reply = client->send(request);
  for (; !reply->done; client->poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return *reply;
}

void allowMoreSockets() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

struct RealServicesTest : testing::Test {
  HttpRequest scorePost(const std::string& name) const {
    return {scoreUrl, {{"name", name}, {"rank", "7"}, {"uniqueID", "d"}, {"deviceModel", ""}}};
  }

  RealServices services;
  const std::string scoreUrl = services.settings().mainHost + "highScores/scoresZUL.php?";
};

TEST_F(RealServicesTest, OneGameHostsAndASecondFindsAndJoinsItDespiteGarbageOnEveryPort) {
  Random random(1);
  for (const std::uint16_t port : {23466, 23468, 50005, 50007, 23480}) {
    for (size_t size = 1; size < 8000; size *= 2) {
      Bytes garbage(size);
      for (std::uint8_t& byte : garbage) byte = static_cast<std::uint8_t>(random.next());
      RawSocket(port == 23480 ? SOCK_STREAM : SOCK_DGRAM, services.address, port).send(garbage);
    }
  }

  RealWorld world(services);
  TestGame& ann = world.addPlayer("Ann");
  goOnline(ann);
  EXPECT_GT(picture(ann.engine.assets(), "menu/news")->revision(), 0U);
  RealWorld::host(ann);

  TestGame& bob = world.addPlayer("Bob");
  goOnline(bob);
  world.join(bob, "Ann");
  ASSERT_TRUE(entersMatch(bob));
  EXPECT_EQ(bob.state().MapType, "Castle");
  EXPECT_EQ(ann.engine.network().connections().size(), 1U);
}

// Seconds until a link to the game list opens; -1 when it does not within `patience`.
double secondsToLink(const RealServices& services, double patience) {
  const std::unique_ptr<Transport> host = makeUdpSockets()->open(0, 1);
  const double start = wallTime();
  host->connect({*parseIp(services.address), kMasterPort});
  for (; wallTime() < start + patience; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
    while (const std::optional<TransportEvent> event = host->poll()) {
      if (event->kind == TransportEvent::Kind::Connected) return wallTime() - start;
    }
  }
  return -1;
}

// A forged sender never finishes the handshake, so the place that its request takes must soon be free again, and
// while all are taken an honest request pushes out the oldest.
TEST_F(RealServicesTest, ForgedRequestsForLinksHoldTheirPlacesOnlyBriefly) {
  forgeLinkRequests({*parseIp(services.address), kMasterPort}, 8000);
  EXPECT_GE(secondsToLink(services, 0.5), 0) << "the forged requests kept an honest one out";
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  const double seconds = secondsToLink(services, 3);
  EXPECT_GE(seconds, 0);
  EXPECT_LT(seconds, 0.5);
}

// One link to a service, as a game opens it: it answers the challenge with its proof and then says `request`.
class ServiceVisit {
 public:
  ServiceVisit(Address service, ServiceMessage request) : request_(std::move(request)) { transport_->connect(service); }

  // Reads what has come; the first message that follows the challenge, if any.
  std::optional<ServiceMessage> pump() {
    std::optional<ServiceMessage> answer;
    while (const std::optional<TransportEvent> event = transport_->poll()) {
      if (event->kind != TransportEvent::Kind::Packet) continue;
      std::optional<ServiceMessage> message = decodeServiceMessage(event->bytes);
      if (const auto* challenge = as<Challenge>(message); challenge && !seenAs) {
        seenAs = challenge->yourIp;
        transport_->send(event->link, Delivery::Reliable, encode(Proof{challenge->token}));
        transport_->send(event->link, Delivery::Reliable, encode(request_));
      } else if (message && !answer) {
        answer = std::move(message);
      }
    }
    transport_->flush();
    return answer;
  }

  // The address that the service sees, once it has said it.
  std::optional<Ip> seenAs;

 private:
  std::shared_ptr<Sockets> sockets_ = makeUdpSockets();
  std::unique_ptr<Transport> transport_ = sockets_->open(0, 1);
  ServiceMessage request_;
};

// Asks until `done`, for `patience` seconds at most; the seconds taken, or -1.
double secondsUntil(const std::function<bool()>& done, double patience) {
  const double start = wallTime();
  for (; !done(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
    if (wallTime() > start + patience) return -1;
  }
  return wallTime() - start;
}

struct ForgedFlood {
  const char* tag;
  int addresses;
};

class RealServicesUnderFlood : public RealServicesTest, public testing::WithParamInterface<ForgedFlood> {};

// Forged requests come faster than the places of a port are given back, from every address or from a few. A host is
// to be listed and a joiner introduced to it in as little time as without them.
TEST_P(RealServicesUnderFlood, AHostIsListedAndAJoinerIntroducedWithinTwoSeconds) {
  // Six times as many as the places that come free a second, so that without sharing them out a request has one chance
  // in six to find one.
  constexpr int kForgedPerSecond = 12000;
  constexpr double kPatience = 2;
  constexpr HostKey kKey = 77;
  const Ip ip = *parseIp(services.address);
  const Address master{ip, kMasterPort};
  const Address facilitator{ip, kFacilitatorPort};
  const ForgedLinkFlood flood({master, facilitator}, kForgedPerSecond, GetParam().addresses);
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));

  const HostRecord record{.gameName = "Ann", .connectedPlayers = 1, .playerLimit = 8, .key = kKey};
  ServiceVisit listing(master, Registration{"vetra", record});
  ServiceVisit presence(facilitator, Presence{kKey});
  const double listed = secondsUntil(
      [&] {
        (void)listing.pump();
        (void)presence.pump();
        return listing.seenAs && presence.seenAs;
      },
      kPatience);
  ASSERT_GE(listed, 0) << "the host got no link";
  auto asker = std::make_unique<ServiceVisit>(master, ListRequest{"vetra"});
  const double asked = secondsUntil(
      [&] {
        (void)presence.pump();
        const std::optional<ServiceMessage> answer = asker->pump();
        const auto* part = as<ListPart>(answer);
        if (part && std::ranges::any_of(part->hosts, [](const HostRecord& host) { return host.key == kKey; })) {
          return true;
        }
        // The registration may not have been read yet.
        if (part) asker = std::make_unique<ServiceVisit>(master, ListRequest{"vetra"});
        return false;
      },
      kPatience);
  ServiceVisit joiner(facilitator, IntroductionRequest{*presence.seenAs, kKey});
  const double introduced = secondsUntil(
      [&] {
        (void)presence.pump();
        return as<Introduction>(joiner.pump()) != nullptr;
      },
      kPatience);
  std::printf("under forged requests from %d addresses: links in %.2f s, listed %.2f s later, introduced in %.2f s\n",
              GetParam().addresses, listed, asked, introduced);
  EXPECT_GE(asked, 0) << "the host was not listed";
  EXPECT_GE(introduced, 0) << "the joiner was not introduced";
}

INSTANTIATE_TEST_SUITE_P(Forged, RealServicesUnderFlood,
                         testing::Values(ForgedFlood{"FromEveryAddress", 4000}, ForgedFlood{"FromAFew", 3}),
                         [](const testing::TestParamInfo<ForgedFlood>& flood) { return std::string(flood.param.tag); });

TEST_F(RealServicesTest, AnyNameSurvivesThePostAndTheServicesDeath) {
  const std::string name = "a&b=c+ %20é";
  EXPECT_EQ(replyTo(scorePost(name)).body, "done");
  services.kill();
  EXPECT_TRUE(replyTo(scorePost(name)).failed());
  services.start();
  EXPECT_EQ(replyTo({scoreUrl, {{"limit", "20"}}}).body, name + "\t7\n");
}

TEST_F(RealServicesTest, AReturningPlayersScoreIsTakenAtEveryStart) {
  RealWorld world(services);
  const auto profile = std::make_shared<MemoryStorage>();
  profile->save({{"0987jhgfdty3", "Ann"}, {"nvhf75jdks92", 12}, {"ienfhnsd23", 1}});
  for (const char* start : {"first", "second"}) {
    SCOPED_TRACE(start);
    TestGame& game = world.addGame({.storage = profile, .http = makeHttpClient()});
    game.open("-Startup");
    EXPECT_TRUE(world.runUntil([&] { return game.state().submitted; }, 10));
    game.open("-Scores");
    game.press(Button::A);
    EXPECT_TRUE(game.shows("Recently submitted!"));
    world.removeGame(game);
  }
  EXPECT_EQ(replyTo({scoreUrl, {{"limit", "20"}}}).body, "Ann\t12\n");
}

TEST_F(RealServicesTest, HeadersWithoutEndAreCutOff) {
  const auto bytesOf = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
  const Bytes header = bytesOf("X: " + std::string(4000, 'x') + "\r\n");
  RawSocket flood(SOCK_STREAM, services.address, 23480);
  flood.send(bytesOf("GET /news/newsZUL.png HTTP/1.1\r\n"));
  int sent = 0;
  // Far more than the system's buffers take in.
  constexpr int kMostHeaders = 20'000;
  while (sent < kMostHeaders && send(flood.handle, header.data(), header.size(), MSG_NOSIGNAL) > 0) ++sent;
  EXPECT_LT(sent, kMostHeaders);
  EXPECT_EQ(replyTo(scorePost("Ann")).body, "done");
}

// The services read HTTP themselves, and must neither misread a request nor answer one that they cannot read.
TEST_F(RealServicesTest, RequestsAreReadAsTheySayAndRefusedWhenTheyCannotBe) {
  const std::string form = "name=Ann&rank=7&uniqueID=d&deviceModel=";
  const std::string post = "POST /highScores/scoresZUL.php HTTP/1.1\r\nHost: zul\r\n";
  const std::string length = "Content-Length: " + std::to_string(form.size()) + "\r\n";
  const struct {
    std::string request;
    std::string_view reply;
  } exchanges[] = {
      {"\r\n" + post + length + "\r\n" + form, "HTTP/1.1 200 OK\r\n"},
      {"GET /news/newsZUL.png?x HTTP/1.0\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"},
      {"HEAD /news/newsZUL.png HTTP/1.1\r\n\r\n", "HTTP/1.1 405 "},
      {"GET /news/news%5AUL.png HTTP/1.1\r\n\r\n", "HTTP/1.1 200 "},
      {post + "Transfer-Encoding: chunked\r\n\r\n7\r\nlimit=1\r\n0\r\n\r\n", "HTTP/1.1 411 "},
      {post + length + "Content-Length: 3\r\n\r\n" + form, "HTTP/1.1 400 "},
      // Its sender waits for leave to send the body, and so does this one.
      {post + length + "Expect: 100-continue\r\n\r\n", "HTTP/1.1 100 Continue\r\n\r\n"},
      {post + "Content-Length : 7\r\n\r\nlimit=1", "HTTP/1.1 400 "},
      {post + " Folded: line\r\n\r\n", "HTTP/1.1 400 "},
      {"POST  /highScores/scoresZUL.php HTTP/1.1\r\n\r\n", "HTTP/1.1 400 "},
      {"GET /news/newsZUL.png HTTP/2.0\r\n\r\n", "HTTP/1.1 505 "},
      {"GET news/newsZUL.png HTTP/1.1\r\n\r\n", "HTTP/1.1 400 "},
  };
  for (const auto& [request, reply] : exchanges) {
    const std::string heard = askFrom(0x7f690001, *parseIp(services.address), 23480, request);
    EXPECT_TRUE(heard.starts_with(reply)) << request << "\n" << heard;
  }
  EXPECT_TRUE(askFrom(0x7f690001, *parseIp(services.address), 23480, "HEAD /news/newsZUL.png HTTP/1.1\r\n\r\n")
                  .ends_with("\r\n\r\n"));
  EXPECT_EQ(replyTo({scoreUrl, {{"limit", "5"}}}).body, "Ann\t7\n");
}

TEST_F(RealServicesTest, TheClientTakesABadStatusALongReplyOrSilenceForAnError) {
  RawSocket silent(SOCK_STREAM, services.address, 23481);
  silent.listenSilently();
  const std::string picture = services.settings().mainHost + "news/newsZUL.png";

  EXPECT_EQ(replyTo(scorePost("")).error, "status 400");
  EXPECT_EQ(replyTo(scorePost(std::string(3'000'000, 'x'))).error, "status 413");
  EXPECT_THAT(replyTo({.url = picture, .largestReply = 100}).error, HasSubstr("too large"));
  EXPECT_THAT(replyTo({"http://" + services.address + ":23481/"}, 0.2).error, HasSubstr("Timeout"));
  EXPECT_TRUE(replyTo({"file://" ZUL_BUILD_FOLDER "/empty.cpp"}).failed());
}

// The service tells its callers apart by the addresses that their connections come from.
TEST_F(RealServicesTest, NewDevicesAreCountedByTheAddressThatTheyComeFrom) {
  for (int i = 0; i < WebService::kNewDevicesPerHour; ++i) {
    ASSERT_EQ(replyTo({scoreUrl, {{"name", "Ann"}, {"rank", "7"}, {"uniqueID", toText(i)}, {"deviceModel", ""}}}).body,
              "done");
  }
  EXPECT_EQ(replyTo(scorePost("Ann")).error, "status 429");
  const std::string reply = postFrom(0x7f670001, *parseIp(services.address), 23480, "/highScores/scoresZUL.php",
                                     "name=Bob&rank=7&uniqueID=bob&deviceModel=");
  EXPECT_TRUE(reply.starts_with("HTTP/1.1 200") && reply.ends_with("\r\n\r\ndone")) << reply;
}

// Whatever strangers hold open or send, the game's check is answered as at any other time.
TEST_F(RealServicesTest, AnHonestCheckIsAnsweredAtOnceWhateverStrangersDo) {
  allowMoreSockets();
  const struct {
    const char* what;
    HostileClients::Load load;
  } loads[] = {
      {"slow and silent", {.connections = 500, .addresses = 20}},
      {"slow from one address", {.connections = 60, .addresses = 1}},
      {"a flood", {.connections = 0, .addresses = 1, .flooders = 4}},
  };
  const std::shared_ptr<HttpClient> client = makeHttpClient(5);
  for (const auto& [what, load] : loads) {
    SCOPED_TRACE(what);
    HostileClients strangers(*parseIp(services.address), 23480, load);
    // One address keeps no more than its share; the service closes the rest as they come, and they come again.
    const int holdable = std::min(load.connections, load.addresses * WebServer::kConnectionsPerAddress) * 9 / 10;
    // The checks are timed only once the strangers hold what they can, however long a busy machine takes to let them.
    if (secondsUntil([&] { return strangers.held() >= holdable; }, 5) < 0) {
      ADD_FAILURE() << "the strangers held only " << strangers.held() << " connections";
      continue;
    }
    double slowest = 0;
    int mostHeld = 0;
    for (const double end = wallTime() + 6; wallTime() < end;) {
      const double seconds = timeHonestCheck(*client, services.settings().mainHost);
      slowest = seconds < 0 ? INFINITY : std::max(slowest, seconds);
      mostHeld = std::max(mostHeld, strangers.held());
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_LT(slowest, 1.0);
    EXPECT_GE(mostHeld, holdable);
    if (load.flooders > 0) {
      EXPECT_GT(strangers.floodReplies(), 100);
    }
  }
}

// The check can ban a device, name the moderator and choose the master servers, so the game takes it only from a
// service whose certificate it trusts.
TEST(RealServicesOverTls, TheGameTakesTheCheckOnlyFromAServiceThatItTrusts) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zul-certificates-" + std::to_string(getpid()));
  const std::string address = RealServices::ownLoopbackAddress();
  const RealServices services(address, makeSelfSignedCertificate(folder / "served", address));
  std::ostringstream other;
  other << std::ifstream(makeSelfSignedCertificate(folder / "other", address).certificate).rdbuf();

  for (const bool trusted : {true, false}) {
    SCOPED_TRACE(trusted);
    RealWorld world(services);
    if (!trusted) world.settings.trustedAuthority = other.str();
    TestGame& ann = world.addPlayer("Ann");
    if (trusted) {
      goOnline(ann);
      EXPECT_EQ(ann.state().remoteVersion, 3.43f);
      EXPECT_THAT(ann.state().news, HasSubstr("Welcome"));
      continue;
    }
    acceptTerms(ann);
    EXPECT_TRUE(world.runUntil([&] { return ann.shows("Error, check your internet connection."); }));
    EXPECT_EQ(ann.state().remoteVersion, 0);
    EXPECT_EQ(ann.state().news, "");
    EXPECT_EQ(ann.state().connectionTester, "");
    EXPECT_EQ(ann.state().bossIP, world.settings.bossIP);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zul
