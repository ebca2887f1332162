/*
 * Drives the game's profile component over a storage held in memory, and checks what it loads,
 * repairs, clamps, bans and writes back. The storage belongs to the fixture and outlives the
 * games, so a test seeds raw values or saves through the component, starts the game anew and
 * inspects the state that comes out. Both the state reference and the component pointer belong to
 * the newest game: after a restart, use what it returned and not a reference taken earlier.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/scenes/profile_store.h"
#include "engine/render/graphics.h"
#include "engine/store/store.h"
#include "support/test_world.h"

namespace zul {
namespace {

// The literal keys under which the values lie in the storage. They must equal the ones the game
// uses, or a test would seed and read entries that the game never looks at.
constexpr const char* kRank = "nvhf75jdks92";
constexpr const char* kExp = "13376yrusofny";
constexpr const char* kHealth = "3692i28j2uhf7";
constexpr const char* kEnergy = "ntjtndhuen75629";
constexpr const char* kName = "0987jhgfdty3";

struct ProfileTest : testing::Test {
  // Starts the game anew on the same storage.
  StaticV& restart() {
    // The old game goes first, so that the new one is games[0], where the tests look for it.
    world.games.clear();
    TestGame& game = world.addGame({.storage = storage});
    game.scene().build([&] { profile = &addProfileStore(game.scene()); });
    // Set before the step, so that this one step loads the profile and the caller gets a state
    // that is already filled.
    profile->load = true;
    world.step();
    return game.state();
  }
  StaticV& startWith(const StoredValues& values) {
    storage->save(values);
    return restart();
  }
  // std::get throws if the entry is not an int, so a value stored as another type fails the test
  // too.
  int stored(const char* key) { return std::get<int>(storage->load().at(key)); }

  std::shared_ptr<Storage> storage = std::make_shared<MemoryStorage>();
  TestWorld world;
  // Null until restart() has run, which every test must do before it touches this.
  SaveAndLoad* profile = nullptr;
};

TEST_F(ProfileTest, AnEmptyStoreGivesAFreshProfileThatIsNotBanned) {
  const StaticV& state = restart();
  EXPECT_EQ(state.name, "enter name");
  EXPECT_EQ(std::tuple(state.rank, state.expNeeded, state.chatBG), std::tuple(1, 10, 128));
  EXPECT_EQ(std::pair(state.healthAmount, state.energyAmount), std::pair(100.0f, 100.0f));
  EXPECT_FALSE(state.banned() || state.muted());
  // No test code has saved anything: the start itself writes the fresh profile back.
  EXPECT_EQ(stored(kRank), 1);
}

TEST_F(ProfileTest, EachSaveWritesItsOwnGroupButClampsEverything) {
  StaticV& state = restart();
  state.name = "kelp";
  // With this perk energy may exceed 100, so the 112.7 below survives the clamping.
  state.perk = kEel;
  state.quality = kUltraQuality;
  state.character = 18;
  state.energyAmount = 112.7f;
  state.expCurrent = 1'000'000;
  state.fullMute = 4;
  // Clamping reaches past the group that is written: character 18 becomes 1 and expCurrent
  // 1,000,000 becomes 0. Energy is not part of this group, so the storage still holds 100 until
  // the second save.
  profile->save(SaveGroup::LookAndSettings);
  EXPECT_EQ(std::tuple(state.character, state.expCurrent, state.energyAmount), std::tuple(1, 0, 112.7f));
  EXPECT_EQ(stored(kEnergy), 100);
  profile->save(SaveGroup::Progress);

  // Energy is stored as a whole number, so 112.7 comes back as 112. The fullMute of 4 does not
  // survive the two saves.
  const StaticV& loaded = restart();
  EXPECT_EQ(std::tuple(loaded.name, loaded.energyAmount, loaded.fullMute), std::tuple("kelp", 112.0f, 0));
  EXPECT_EQ(world.games[0]->engine.graphics().qualityLevel, 3);
}

// Every save's limits, written out apart from the game's own: a value at its limit stays, one past it becomes
// `past`, and one far below it stays too.
TEST_F(ProfileTest, EverySaveClampsEachLimitedValue) {
  const struct {
    const char* name;
    int StaticV::*field;
    int limit;
    // Either the limit itself or a fallback: a rank of 1000 becomes 999, but a quality of 4
    // becomes 0 and a skin of 4 becomes 1.
    int past;
  } limits[] = {
      {"rank", &StaticV::rank, 999, 999},
      {"expNeeded", &StaticV::expNeeded, 999'999, 999'999},
      {"expCurrent", &StaticV::expCurrent, 999'999, 0},
      {"highTidesSurvived", &StaticV::highTidesSurvived, 999'999, 999'999},
      {"pagesFound", &StaticV::pagesFound, 8, 8},
      {"hasCompass", &StaticV::hasCompass, 999, 999},
      {"chatBG", &StaticV::chatBG, 128, 128},
      {"caustics", &StaticV::caustics, 1, 0},
      {"cameraDistance", &StaticV::cameraDistance, 2, 0},
      {"shadows", &StaticV::shadows, 1, 0},
      {"quality", &StaticV::quality, 3, 0},
      {"character", &StaticV::character, 17, 1},
      {"perk", &StaticV::perk, 6, 1},
      {"trailColour", &StaticV::trailColour, 6, 1},
      {"trailStyle", &StaticV::trailStyle, 6, 1},
      {"skin", &StaticV::skin, 3, 1},
      {"accessory", &StaticV::accessory, 30, 0},
      {"tutorial", &StaticV::tutorial, 999, 999},
      {"inverty", &StaticV::inverty, 1, 0},
      {"invertx", &StaticV::invertx, 1, 0},
  };
  StaticV& state = restart();
  // Writes no group, but clamps all the same.
  constexpr auto kNoGroup = static_cast<SaveGroup>(5);
  for (const auto& limited : limits) {
    SCOPED_TRACE(limited.name);
    for (const auto& [before, after] :
         {std::pair(limited.limit, limited.limit), std::pair(limited.limit + 1, limited.past),
          std::pair(limited.limit + 500, limited.past), std::pair(-7, -7)}) {
      state.*limited.field = before;
      profile->save(kNoGroup);
      EXPECT_EQ(state.*limited.field, after) << "from " << before;
    }
    // 1 lies within every limit in the table, so the -7 of the last round does not linger while
    // the other fields are tested.
    state.*limited.field = 1;
  }

  // Health and energy by perk. The perk's own limit applies after theirs, so a perk past its limit counts as none.
  const struct {
    int perk;
    float before;
    float health;
    float energy;
  } vitals[] = {{kNoPerk, 100.5f, 100, 100}, {1, 120, 110, 100}, {1, 105, 105, 100}, {2, 120, 100, 115},
                {2, 112.7f, 100, 112.7f},    {3, 110, 100, 100}, {7, 105, 100, 100}, {kNoPerk, -3, -3, -3}};
  // Perk 1 raises the health limit to 110 and perk 2 the energy limit to 115. In the row with perk
  // 7, health of 105 is cut to 100 before the perk turns into 1; in the other order 105 would
  // stand, as it does in the row that starts with perk 1.
  for (const auto& row : vitals) {
    SCOPED_TRACE(testing::Message() << "perk " << row.perk << ", " << row.before);
    state.perk = row.perk;
    state.healthAmount = state.energyAmount = row.before;
    profile->save(kNoGroup);
    EXPECT_EQ(std::pair(state.healthAmount, state.energyAmount), std::pair(row.health, row.energy));
    EXPECT_EQ(state.perk, row.perk > 6 ? 1 : row.perk);
  }
}

TEST_F(ProfileTest, TheStoredPresetSetsTheEngineLevelAndVerticalSyncIsOn) {
  const struct {
    // Presets 0 and 1 map crosswise to levels 1 and 0. Presets 4 and -1 are unknown and leave the
    // level as it was; for the known ones levelBefore differs from the result, so that a call that
    // did nothing would fail.
    int quality;
    int levelBefore;
    int level;
  } presets[] = {{0, 3, 1}, {1, 3, 0}, {2, 0, 2}, {3, 0, 3}, {4, 2, 2}, {-1, 0, 0}};
  restart();
  Graphics& graphics = world.games[0]->engine.graphics();
  for (const auto& preset : presets) {
    world.games[0]->state().quality = preset.quality;
    graphics.qualityLevel = preset.levelBefore;
    profile->setGraphics();
    EXPECT_EQ(graphics.qualityLevel, preset.level) << "preset " << preset.quality;
  }
  // The unknown preset -1 is still set here, so the sync count is corrected even when the level is
  // left alone. A count of 1 is kept, and the others end as 2.
  for (const auto& [before, after] : {std::pair(0, 2), std::pair(1, 1), std::pair(2, 2), std::pair(3, 2)}) {
    graphics.verticalSyncCount = before;
    profile->setGraphics();
    EXPECT_EQ(graphics.verticalSyncCount, after) << "from " << before;
  }
}

TEST_F(ProfileTest, BrokenValuesAreRepaired) {
  const StaticV& state = startWith({{kRank, 3}, {kHealth, 1}, {kEnergy, 2}, {kName, "the developer"}});
  EXPECT_EQ(std::tuple(state.name, state.healthAmount, state.energyAmount), std::tuple("enter name", 50.0f, 2.0f));
  // The first state is not read after this, since starting again drops its game. The name check
  // spares this spelling.
  EXPECT_EQ(startWith({{kName, "Developer"}}).name, "Developer");
}

TEST_F(ProfileTest, AnOlderProfileIsTakenOverAndNeverBanned) {
  // 1500 is above the limit of 999, so it shows that an old rank is capped rather than punished.
  for (const int rank : {7, 1500}) {
    const StaticV& state = startWith({{"RANK", rank}, {"EXPCURRENT", 12}, {"EXPNEEDED", 75}});
    EXPECT_EQ(std::tuple(state.rank, state.expCurrent, state.expNeeded), std::tuple(std::min(rank, 999), 12, 75));
    EXPECT_EQ(stored(kExp), 12);
    EXPECT_FALSE(state.banned());
    // The second start reads what the first one wrote under the new keys, which must pass the
    // checks as well.
    EXPECT_FALSE(restart().banned());
  }
}

TEST_F(ProfileTest, NothingThatTheGameCanSaveIsBanned) {
  StaticV& state = restart();
  // One past the limit: the save cuts both to 999, and the next start has to accept that.
  state.rank = state.hasCompass = 1000;
  state.expNeeded = 10'000;
  state.perk = kWhale;
  state.healthAmount = 110;
  profile->save(SaveGroup::Progress);
  EXPECT_FALSE(restart().banned());
}

TEST_F(ProfileTest, TamperingIsBannedEvenAtRankZero) {
  EXPECT_EQ(startWith({{kRank, 0}, {kExp, 5'000'000}}).fullBan, 1);
  // A full ban is stored, so it holds at the next start; the tempBan further down is gone by then.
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
  // The set keeps distinct texts, so its size is that of the catalogue once every entry has come
  // up, which 2000 rolls make all but certain.
  EXPECT_THAT(pickups, testing::AllOf(testing::SizeIs(31), testing::Each(testing::EndsWith("  "))));
  EXPECT_LT(secondAsksForItself, 10);
}

}  // namespace
}  // namespace zul
