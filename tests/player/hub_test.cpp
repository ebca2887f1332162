/*
 * Plays hosted and joined matches in a test world and checks the hub that hubOf() gives, on the
 * peer where each effect must appear. State that is read at the start goes in first, then the
 * match begins, and world.run() lets time pass where an effect needs it. The map is checked in the
 * guest's game although the host chose it, so that check also covers the settings' way between
 * them.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/ingame/smooth_follow_vor.h"
#include "game/world/tide_control.h"
#include "support/match.h"

namespace zul {
namespace {

using testing::ElementsAre;

std::vector<QuestState> questStates(TestGame& game) {
  std::vector<QuestState> states;
  for (const Quest& quest : game.state().quest) states.push_back(quest.state);
  return states;
}

TEST(Hub, ShowsTheChosenMapAndStartsTheCreatureOnIt) {
  const struct {
    MatchSettings settings;
    size_t size;
    float area;
    int maxEnemies;
  } cases[] = {{{"Graveyard", "S", "S", "L"}, 0, 35, 18},
               {{"FishBowl", "M", "S", "S"}, 1, 70, 8},
               {{"City", "L", "S", ""}, 2, 140, 5}};
  for (const auto& row : cases) {
    TestWorld world;
    TestGame& host = hostMatch(world, row.settings);
    TestGame& guest = joinMatch(host);
    EXPECT_EQ(hubOf(host).maxEnemies, row.maxEnemies);
    const pauseMenu& hub = hubOf(guest);
    // The map of the row's size must be on and the other sizes off, hence a comparison for each
    // index.
    for (size_t size = 0; size < hub.maps.size(); ++size) EXPECT_EQ(hub.maps[size].map->active(), size == row.size);
    const MapOfSize& sea = hub.maps[row.size];
    EXPECT_EQ(sea.floorObj->get<MeshRenderer>()->material(), sea.mat[*indexIn(kMapTypes, row.settings.type)]);
    EXPECT_EQ(sea.fishBowl->active(), row.settings.type == "FishBowl");

    Vec3 lowest(1000), highest(-1000);
    // Places fall on whole steps, so enough draws reach both ends exactly. At area 140 an axis has
    // 280 steps, from -140 to 139; spread evenly, 4000 draws hit each about 14 times.
    for (int draw = 0; draw < 4000; ++draw) {
      const Vec3 place = hub.spawnPose().position;
      lowest = glm::min(lowest, place);
      highest = glm::max(highest, place);
    }
    EXPECT_EQ(lowest, Vec3(-row.area, 2, -row.area));
    EXPECT_EQ(highest, Vec3(row.area - 1, 2, row.area - 1));
  }
}

TEST(Hub, AnEventCompletesTheFirstOpenQuestAndTellsTheOthers) {
  using enum QuestState;
  TestWorld world;
  TestGame& host = hostMatch(world);
  TestGame& guest = world.addGame();
  guest.state().name = "Pip";
  guest.state().quest = {{{"Visit Marine Map."}, {"Join a game."}, {"Join a game."}}};
  host.state().quest = {{{"Pickup a Fence Long  "}, {"Join a game."}, {"Host a game."}}};
  startJoining(guest, host);
  enterMatch(guest);
  world.run(1);
  // One joining completes one quest: the third has the same text as the second but stays open.
  EXPECT_THAT(questStates(guest), ElementsAre(Done, Done, Open));
  EXPECT_TRUE(guest.control("You completed a quest !"));
  EXPECT_FALSE(guest.shows("Pip completed"));
  EXPECT_TRUE(host.control("Pip completed a quest !"));

  // Two trailing spaces mark the end of a name. "Fence  " is not part of "Pickup a Fence Long  ",
  // where "Long" follows after one space, so the shorter name leaves that quest open.
  hubOf(host).questCompleted("Fence  ");
  EXPECT_THAT(questStates(host), ElementsAre(Open, Open, Done));
  hubOf(host).questCompleted("Fence Long  ");
  EXPECT_THAT(questStates(host), ElementsAre(Done, Open, Done));
}

TEST(Hub, AFifthNoticeTakesTheOldestLineAndADefeatIsWitnessedAsItsNoticeEnds) {
  TestWorld world;
  TestGame& game = hostMatch(world);
  world.run(8);
  game.state().quest[1].text = "Witness a murder.";
  const pauseMenu& hub = hubOf(game);
  for (const char* text : {"Pip was defeated", "b", "c", "d", "e"}) {
    hub.tideControl->networkAT(text);
    world.run(0.75);
  }
  // The defeat's notice is 3.75 s old here and still counts as running, although "e" took its line
  // at 3 s. By 4.35 s it has ended and the quest is done.
  EXPECT_THAT(hub.adventureText, ElementsAre("e", "b", "c", "d"));
  EXPECT_EQ(game.state().quest[1].state, QuestState::Open);
  world.run(0.6);
  EXPECT_THAT(hub.adventureText, ElementsAre("You completed a quest !", "b", "c", "d"));
}

TEST(Hub, EffectsThatTheLowPresetHidComeBack) {
  TestWorld world;
  TestGame& host = hostMatch(world);
  TestGame& guest = joinMatch(host);
  const SceneObject& bubbles = *creatureOn(host, guest)->effectBubbles;
  // Low comes twice in a row because the second time finds the effects already hidden; that must
  // not be taken for the state to restore at ultra.
  for (const auto& [quality, farClip] :
       {std::pair{kLowQuality, 80}, {kLowQuality, 80}, {kUltraQuality, 180}, {kLowQuality, 80}, {kHighQuality, 140}}) {
    host.state().quality = quality;
    hubOf(host).setGraphics();
    EXPECT_EQ(bubbles.active(), quality != kLowQuality);
    EXPECT_EQ(hubOf(host).cameraObj->get<Camera>()->farClip, farClip);
  }
}

TEST(Hub, TheStoredCameraPresetAppliesFromTheStart) {
  // Stored presets outside the range, here 5 and -1, fall back to 0 with its distance of 5. Preset
  // 1 is the close one, so starting with it already completes "Zoom in."
  for (const auto& [stored, kept, distance] : {std::tuple{1, 1, 1.8f}, {2, 2, 8.0f}, {5, 0, 5.0f}, {-1, 0, 5.0f}}) {
    TestWorld world;
    TestGame& game = world.addGame();
    game.state().cameraDistance = stored;
    game.state().quest[2].text = "Zoom in.";
    startHosting(game);
    enterMatch(game);
    EXPECT_EQ(game.state().cameraDistance, kept);
    EXPECT_EQ(hubOf(game).smoothFollowVor->distance, distance);
    EXPECT_EQ(game.state().quest[2].state == QuestState::Done, stored == 1);
    // Whatever stands between the camera and the creature thins out round it.
    world.run(0.1);
    EXPECT_EQ(hubOf(game).cameraObj->get<Camera>()->keptInSight.get(), &creatureOf(game).object());
  }
}

}  // namespace
}  // namespace zul
