#include <gmock/gmock.h>

#include <set>

#include "content/scenes/profile_store.h"
#include "engine/render/graphics.h"
#include "engine/store/store.h"
#include "support/test_world.h"

namespace zul {
namespace {

constexpr const char* kRank = "nvhf75jdks92";
constexpr const char* kExp = "13376yrusofny";
constexpr const char* kHealth = "3692i28j2uhf7";
constexpr const char* kEnergy = "ntjtndhuen75629";
constexpr const char* kName = "0987jhgfdty3";

struct ProfileTest : testing::Test {
  // Starts the game anew on the same storage.
  StaticV& restart() {
    world.games.clear();
    TestGame& game = world.addGame({.storage = storage});
    game.scene().build([&] { profile = &addProfileStore(game.scene()); });
    profile->load = true;
    world.step();
    return game.state();
  }
  StaticV& startWith(const StoredValues& values) {
    storage->save(values);
    return restart();
  }
  int stored(const char* key) { return std::get<int>(storage->load().at(key)); }

  std::shared_ptr<Storage> storage = std::make_shared<MemoryStorage>();
  TestWorld world;
  SaveAndLoad* profile = nullptr;
};

TEST_F(ProfileTest, AnEmptyStoreGivesAFreshProfileThatIsNotBanned) {
  const StaticV& state = restart();
  EXPECT_EQ(state.name, "enter name");
  EXPECT_EQ(std::tuple(state.rank, state.expNeeded, state.chatBG), std::tuple(1, 10, 128));
  EXPECT_EQ(std::pair(state.healthAmount, state.energyAmount), std::pair(100.0f, 100.0f));
  EXPECT_FALSE(state.banned() || state.muted());
  EXPECT_EQ(stored(kRank), 1);
}

TEST_F(ProfileTest, EachSaveWritesItsOwnGroupButClampsEverything) {
  StaticV& state = restart();
  state.name = "kelp";
  state.perk = kEel;
  state.quality = kUltraQuality;
  state.character = 18;
  state.energyAmount = 112.7f;
  state.expCurrent = 1'000'000;
  state.fullMute = 4;
  profile->save(SaveGroup::LookAndSettings);
  EXPECT_EQ(std::tuple(state.character, state.expCurrent, state.energyAmount), std::tuple(1, 0, 112.7f));
  EXPECT_EQ(stored(kEnergy), 100);
  profile->save(SaveGroup::Progress);

  const StaticV& loaded = restart();
  EXPECT_EQ(std::tuple(loaded.name, loaded.energyAmount, loaded.fullMute), std::tuple("kelp", 112.0f, 0));
  EXPECT_EQ(world.games[0]->engine.graphics().qualityLevel, 3);
}

TEST_F(ProfileTest, BrokenValuesAreRepaired) {
  const StaticV& state = startWith({{kRank, 3}, {kHealth, 1}, {kEnergy, 2}, {kName, "the developer"}});
  EXPECT_EQ(std::tuple(state.name, state.healthAmount, state.energyAmount), std::tuple("enter name", 50.0f, 2.0f));
  EXPECT_EQ(startWith({{kName, "Developer"}}).name, "Developer");
}

TEST_F(ProfileTest, AnOlderProfileIsTakenOverAndNeverBanned) {
  for (const int rank : {7, 1500}) {
    const StaticV& state = startWith({{"RANK", rank}, {"EXPCURRENT", 12}, {"EXPNEEDED", 75}});
    EXPECT_EQ(std::tuple(state.rank, state.expCurrent, state.expNeeded), std::tuple(std::min(rank, 999), 12, 75));
    EXPECT_EQ(stored(kExp), 12);
    EXPECT_FALSE(state.banned());
    EXPECT_FALSE(restart().banned());
  }
}

TEST_F(ProfileTest, NothingThatTheGameCanSaveIsBanned) {
  StaticV& state = restart();
  state.rank = state.hasCompass = 1000;
  state.expNeeded = 10'000;
  state.perk = kWhale;
  state.healthAmount = 110;
  profile->save(SaveGroup::Progress);
  EXPECT_FALSE(restart().banned());
}

TEST_F(ProfileTest, TamperingIsBannedEvenAtRankZero) {
  EXPECT_EQ(startWith({{kRank, 0}, {kExp, 5'000'000}}).fullBan, 1);
  EXPECT_TRUE(restart().banned());
  EXPECT_EQ(startWith({{kRank, 5000}}).fullMute, 5000);

  // Nobody answers the report, so it also goes to the backup.
  world.run(4.1);
  EXPECT_THAT(world.games[0]->log, testing::IsSupersetOf({"send cheat 1", "send cheat 2"}));

  EXPECT_EQ(startWith({{kRank, 2}, {kHealth, 900}}).tempBan, 1);
  EXPECT_FALSE(restart().banned());
}

TEST_F(ProfileTest, QuestsComeFromTheirCataloguesAndTheSecondRarelyAsksForItself) {
  const StaticV& state = restart();
  std::set<std::string> pickups;
  int secondAsksForItself = 0;
  for (int roll = 0; roll < 2000; ++roll) {
    profile->setQuests();
    pickups.insert(state.quest[0].text);
    secondAsksForItself += state.quest[1].text == "Complete quest 2." ? 1 : 0;
  }
  EXPECT_THAT(pickups, testing::AllOf(testing::SizeIs(31), testing::Each(testing::EndsWith("  "))));
  EXPECT_LT(secondAsksForItself, 10);
}

}  // namespace
}  // namespace zul
