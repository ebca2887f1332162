#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/core/text.h"
#include "engine/net/identity.h"
#include "engine/net/network.h"
#include "game/ingame/chat.h"
#include "soak/referee.h"
#include "support/udp_relay.h"

namespace zul {
namespace {

// In seconds of game time.
constexpr double kSpellOfPlay = 30;
constexpr double kShortestPause = 3;
constexpr double kLongestPause = 40;
// Long enough for both tides.
constexpr double kShortestMap = 260;
// For a kind of deed that chance has left out so far.
constexpr double kLongestOvertime = 480;

int fromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? parseInt(text).value() : otherwise;
}

// Bots in one match on the worst line, with the comings and goings of an evening's play.
class Evening {
 public:
  Evening(int playerCount, int randomSeed) : players(playerCount), seed(randomSeed) {
    world.frameTime = 1.0 / 10;
    world.network.conditions = kBadLine;
    while (std::ssize(bots) < players) bots.push_back(newBot());
    startHosting(host().game, {.enemies = "L"});
    world.beforeFrame = [this] { direct(); };
  }

  Bot& host() { return *bots.front(); }
  double now() { return host().game.engine.clock().realNow; }

  const int players;
  const int seed;
  TestWorld world{static_cast<std::uint64_t>(seed)};
  std::vector<std::unique_ptr<Bot>> bots;
  Tally tally;
  Referee referee;
  bool playing = true;

 private:
  std::unique_ptr<Bot> newBot() {
    TestGame& game = world.addGame();
    game.state().name = "Bot " + toText(++botsMade_);
    game.state().character = random_.integer(1, 18);
    return std::make_unique<Bot>(game, random_.next(), tally);
  }

  bool aboutEvery(double seconds) { return random_.real(0, 1) < world.frameTime / seconds; }

  void direct() {
    for (const auto& bot : bots) {
      playing ? bot->play() : bot->rest();
      referee.watch(*bot, now());
    }
    if (!host().creature()) return;
    watchHost();
    if (!playing) return;
    for (const auto& bot : bots) {
      const bool outside = bot->game.engine.network().state() == PeerState::Disconnected;
      if (outside && aboutEvery(4)) startJoining(bot->game, host().game);
    }
    if (now() >= nextUpset_) upset();
  }

  void watchHost() {
    TestGame& game = host().game;
    pauseMenu& hub = hubOf(game);
    if (hub_.get() != &hub) beginMap(hub);
    tally[Deed::Tide] += std::exchange(highTide_, game.state().highTide()) != game.state().highTide();

    const size_t guests = game.engine.network().connections().size();
    tally[Deed::Kick] += std::exchange(guests_, guests) > guests && game.shows("Kick Player");
    if (hub.chat->entries.empty() || hub.chat->entries.back().pn == toText(kHost)) return;
    tally[Deed::ChatLine] += std::exchange(lastLine_, hub.chat->entries.back().text) != hub.chat->entries.back().text;
  }

  // Weapons take several crafts each, which would leave little time for fighting.
  void beginMap(pauseMenu& hub) {
    tally[Deed::MapChange] += mapBegan_.has_value();
    mapBegan_ = now();
    hub_ = hub;
    highTide_ = false;
    referee.forgetObjects();
    Engine& engine = host().game.engine;
    for (int i = 0; i < 2 + players / 4; ++i) {
      for (const char* weapon : {"Atlantis Sword", "Trident", "Mine"}) {
        const Vec3 place{random_.real(-25, 25), -1.5f, random_.real(-25, 25)};
        engine.network().create(engine.templates().named(weapon), {place}, kWorldGroup);
      }
    }
  }

  // The kinds take turns, so that even a short soak has them all.
  void upset() {
    std::unique_ptr<Bot>& guest = bots[random_.integer(1, players)];
    if (host().busy() || guest->busy() || !guest->creature()) return;
    nextUpset_ = now() + random_.real(0, 12 + 100 / static_cast<float>(players));
    if (now() - *mapBegan_ > kShortestMap && random_.integer(0, 2) == 0) {
      host().visitMenu({Bot::Tap{"Setup"}, Bot::Tap{"Maps"}, Bot::Tap{std::string(random_.pick(kMapTypes))}});
    } else if (++upsets_ % 3 == 0) {
      host().visitMenu({Bot::Tap{"Setup"}, Bot::Tap{"Players"}, Bot::Tap{"Kick Player"}});
    } else if (upsets_ % 3 == 1) {
      guest->quit();
    } else {
      ++tally[Deed::Vanishing];
      world.network.setUnplugged(guest->game.ip, true);
      world.removeGame(guest->game);
      guest = newBot();
    }
  }

  Random random_{static_cast<std::uint64_t>(seed)};
  int botsMade_ = 0;
  int upsets_ = 0;
  double nextUpset_ = 10;
  Ref<pauseMenu> hub_;
  std::optional<double> mapBegan_;
  bool highTide_ = false;
  size_t guests_ = 0;
  std::string lastLine_;
};

class Soak : public testing::Test, public Evening {
 protected:
  Soak() : Evening(fromEnvironment("ZUL_SOAK_PLAYERS", 5), fromEnvironment("ZUL_SOAK_SEED", 1)) {}

  const int minutes = fromEnvironment("ZUL_SOAK_MINUTES", 8);
};

TEST_F(Soak, WheneverPlayPausesAllPeersAgree) {
  // Said first, because a sanitizer ends the program without any further word from us.
  const std::string replay = "scripts/soak " + toText(players) + " " + toText(minutes) + " " + toText(seed);
  std::cout << "To replay: " << replay << std::endl;
  SCOPED_TRACE(replay);

  int pauses = 0;
  const auto lacksADeed = [&] { return std::ranges::count(tally.counts, 0) > 0; };
  for (; now() < minutes * 60 + (lacksADeed() ? kLongestOvertime : 0); ++pauses) {
    playing = true;
    world.run(kSpellOfPlay);
    playing = false;
    // Predators and the tide do not pause, so the peers are given until they agree once.
    std::vector<std::string> disagreements;
    const double deadline = now() + kLongestPause;
    do {
      world.run(kShortestPause);
      ASSERT_TRUE(host().game.engine.network().isServer());
      disagreements = referee.disagreements(bots);
    } while (!disagreements.empty() && now() < deadline);
    ASSERT_THAT(disagreements, testing::IsEmpty()) << "after " << now() << " s";
    if (pauses % 10 == 9) std::cout << "All agree after " << now() << " s" << std::endl;
  }

  std::cout << pauses << " pauses";
  for (size_t deed = 0; deed < kDeedNames.size(); ++deed) {
    std::cout << ", " << tally.counts[deed] << ' ' << kDeedNames[deed];
    EXPECT_GT(tally.counts[deed], 0) << "there were no " << kDeedNames[deed];
  }
  std::cout << std::endl;
}

// Folds values into one number, bit for bit: the same match gives the same digest, and nearly any change another.
class Digest {
 public:
  template <class T>
    requires std::is_trivially_copyable_v<T>
  Digest& operator<<(const T& value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * 0x100000001b3;
    return *this;
  }
  Digest& operator<<(std::string_view text) {
    *this << text.size();
    for (const char letter : text) *this << letter;
    return *this;
  }
  Digest& operator<<(Vec3 vector) { return *this << vector.x << vector.y << vector.z; }
  Digest& operator<<(Quat rotation) { return *this << rotation.x << rotation.y << rotation.z << rotation.w; }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

// What every game of the world holds: its shared values, and each networked object, by identity.
std::uint64_t digestOf(const TestWorld& world) {
  Digest digest;
  for (const auto& game : world.games) {
    const StaticV& state = game->state();
    digest << state.name << state.character << state.rank << state.expCurrent << state.expNeeded
           << state.highTidesSurvived << state.hasCompass << state.pagesFound << state.healthAmount
           << state.energyAmount << state.maxHealthAmount << state.maxEnergyAmount << state.tideStatus << state.MapType
           << state.MapSize << state.MapObjects << state.pauseMenuStatus;
    for (const Quest& quest : state.quest) digest << quest.text << quest.state;

    std::vector<const Identity*> identities;
    game->scene().forEachRunning<Identity>([&](const Identity& identity) { identities.push_back(&identity); });
    std::ranges::sort(identities, {}, &Identity::id);
    digest << identities.size();
    for (const Identity* identity : identities) {
      const SceneObject& object = identity->object();
      digest << identity->id() << identity->owner() << identity->group << object.name << object.tag << object.active()
             << object.position() << object.rotation();
    }
    // Coins, scenery and whatever else each peer keeps to itself.
    game->scene().forEachScript(
        [&](const Script& script) { digest << script.object().name << script.object().position(); });
  }
  return digest.value();
}

// Plays two minutes with a few bots and gives the digest after every frame.
std::vector<std::uint64_t> playTwoMinutes(int seed) {
  Evening evening(4, seed);
  std::vector<std::uint64_t> digests;
  evening.world.beforeFrame = [&, direct = evening.world.beforeFrame] {
    digests.push_back(digestOf(evening.world));
    direct();
  };
  evening.world.run(120);
  return digests;
}

TEST(Determinism, OneSeedPlaysOneMatch) {
  // Any seed will do; this one lets a developer try others.
  const int seedUnderTest = fromEnvironment("ZUL_SOAK_SEED", 3);
  const std::vector<std::uint64_t> first = playTwoMinutes(seedUnderTest);
  const std::vector<std::uint64_t> second = playTwoMinutes(seedUnderTest);
  ASSERT_EQ(first.size(), second.size());
  ASSERT_GE(first.size(), 1000);
  // Compared every 10 s of play; where they part, the frame at which that began is told.
  constexpr size_t kFramesApart = 100;
  for (size_t frame = kFramesApart; frame < first.size(); frame += kFramesApart) {
    if (first[frame] == second[frame]) continue;
    const auto parted = std::ranges::mismatch(first, second).in1 - first.begin();
    FAIL() << "the two plays differ from frame " << parted << ", " << toText(static_cast<float>(parted) / 10)
           << " s in";
  }
  EXPECT_NE(first.front(), first.back()) << "nothing happened";
}

}  // namespace
}  // namespace zul
