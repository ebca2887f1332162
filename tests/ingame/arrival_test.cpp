#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "game/world/network_enemy.h"
#include "game/world/tide_control.h"
#include "ingame/interface_fixture.h"

namespace zul {
namespace {

// A predator hunts a newcomer within its give-up range, and one rising from a den bites this far beyond its trigger.
constexpr float kHuntReach = 25;
constexpr float kBite = 4;

struct Den {
  Vec3 place;
  float radius;
};

struct Danger {
  const char* name;
  std::vector<Vec3> predators;
  // Hidden predators wait in their dens for the next high tide.
  bool hidden;
  std::vector<Den> dens;
};

struct ArrivalTest : InterfaceTest {
  static constexpr int kRespawns = 12;

  void respawn() {
    defeat(guest);
    world.run(3.1);
    guest.tap("restart");
  }
};

TEST_F(ArrivalTest, AtHighTideNoRespawnComesWithinReachOfAPredatorOrADen) {
  const Danger dangers[] = {
      {"two predators hunting across the middle", {{-15, 5, -15}, {15, 5, 15}}, false, {}},
      {"dens spread over the sea", {{90, 5, 90}}, true, {{{-17, 0, -17}, 9}, {{17, 0, 17}, 9}, {{17, 0, -17}, 9}}},
  };
  hubOf(host).tideControl->identity().call("setTide", To::All, kHighTide);
  world.run(0.2);
  for (const Danger& danger : dangers) {
    SCOPED_TRACE(danger.name);
    std::vector<SceneObject*> originals;
    std::vector<SceneObject*> predators;
    for (const Vec3& place : danger.predators) {
      originals.push_back(&spawn(host, "Angler", place));
      predators.push_back(copyOn(guest, *originals.back()));
      predators.back()->setActive(!danger.hidden);
    }
    std::vector<Ref<SceneObject>> dens;
    guest.scene().build([&] {
      for (const Den& den : danger.dens) {
        SceneObject& made = guest.scene().add("Den", den.place);
        made.tag = kDenTag;
        made.add<Collider>(Collider::sphere(den.radius), Collider::Kind::Trigger);
        dens.emplace_back(made);
      }
    });

    const SceneObject& creature = creatureOf(guest).object();
    int tooClose = 0;
    for (int respawn = 0; respawn < kRespawns; ++respawn) {
      this->respawn();
      const Vec3 arrival = creature.position();
      for (const SceneObject* predator : predators) {
        const Vec3 eye = predator->get<NetworkEnemy>()->eye->position();
        if (predator->active()) tooClose += glm::distance(arrival, eye) <= kHuntReach;
      }
      for (const Ref<SceneObject>& den : guest.scene().findAllTagged(kDenTag)) {
        tooClose += glm::distance(arrival, den->position()) <= den->get<Collider>()->radius() + kBite;
      }
    }
    EXPECT_EQ(tooClose, 0);

    for (SceneObject* predator : originals) host.engine.network().destroy(*predator);
    for (const Ref<SceneObject>& den : dens) den->destroy();
    world.run(0.5);
  }
}

// A name label keeps its size on the screen, so its scale follows its distance from the eye that draws the frame. On
// the first frame at the new place the camera has just jumped there from the grave, and a size taken from where it
// was would draw the label two and a half times as large, close up.
TEST_F(ArrivalTest, EveryFrameOfARespawnDrawsTheLabelAtItsUsualSize) {
  constexpr float kTrueSizeDistance = 8;
  constexpr float kLargestScale = 2.5f;
  const SceneObject& label = *creatureOf(guest).nameText;
  const SceneObject& eye = *hubOf(guest).cameraObj;
  const auto worstScale = [&](int frames) {
    float worst = 1;
    for (int frame = 0; frame < frames; ++frame) {
      world.step();
      // Until the press has brought it back, the defeat screen shows.
      if (creatureOf(guest).defeated) continue;
      const float wanted = std::min(glm::distance(label.position(), eye.position()) / kTrueSizeDistance, kLargestScale);
      const float ratio = label.scale().y / wanted;
      worst = std::max({worst, ratio, 1 / ratio});
    }
    return worst;
  };
  for (int respawn = 0; respawn < 3; ++respawn) {
    defeat(guest);
    world.run(3.1);
    const Vec3 grave = creatureOf(guest).object().position();
    guest.feed(PadButtonEvent{Button::A});
    EXPECT_LT(worstScale(20), 1.01f) << "the respawn " << respawn;
    EXPECT_GT(glm::distance(creatureOf(guest).object().position(), grave), 1) << "there was no respawn";
  }
}

// The press that respawns the creature shows the defeat screen to its last frame, and the match from the next, seen
// from behind the creature at its new place: the two are never drawn over each other, nor the match at the grave.
TEST_F(ArrivalTest, TheFrameOfTheRespawnShowsOneScreen) {
  constexpr float kFollowed = 12;
  defeat(guest);
  world.run(3.1);
  ASSERT_TRUE(guest.control("Defeated!"));
  const Vec3 grave = creatureOf(guest).object().position();
  guest.feed(PadButtonEvent{Button::A});
  bool back = false;
  for (int frame = 0; frame < 5; ++frame) {
    world.step();
    EXPECT_FALSE(guest.control("Defeated!") && guest.control("symbolFin")) << "at the frame " << frame;
    if (back || !guest.control("symbolFin")) continue;
    back = true;
    const Vec3 creature = creatureOf(guest).object().position();
    EXPECT_GT(glm::distance(creature, grave), 1) << "there was no respawn";
    EXPECT_LT(glm::distance(hubOf(guest).cameraObj->position(), creature), kFollowed) << "drawn from the grave";
  }
  EXPECT_TRUE(back) << "there was no respawn";
}

// A creature may arrive touching a pickup while the loading panel still shows. The press that closes the panel closes
// only the panel, by key, pad or tap; the next one takes the pickup.
TEST(Arriving, ThePressThatClosesTheLoadingPanelPicksNothingUp) {
  constexpr float kFloor = -1.5f;
  const std::function<void(TestGame&)> closings[] = {
      [](TestGame& game) { game.press(Button::A); },
      [](TestGame& game) { game.strike(Key::Enter); },
      [](TestGame& game) { game.strike(Key{'e'}); },
  };
  for (const auto& close : closings) {
    TestWorld world;
    TestGame& game = world.addGame();
    startHosting(game);
    ASSERT_TRUE(world.runUntil([&] { return game.scene().find(kLocalPlayerName) != nullptr; }));
    ASSERT_TRUE(hubOf(game).loadingBook);
    clearSea(game);
    const Vec3 place = creatureOf(game).object().position();
    placeCreature(game, {place.x, kFloor + 0.7f, place.z});
    spawn(game, "Pearl", {place.x, kFloor, place.z});
    world.run(0.3);
    ASSERT_TRUE(hubOf(game).loadingBook) << "the panel went by itself";

    close(game);
    EXPECT_FALSE(hubOf(game).loadingBook);
    EXPECT_EQ(creatureOf(game).inventory.itemName(1), "Empty");
    world.run(0.3);
    game.press(Button::A);
    EXPECT_EQ(creatureOf(game).inventory.itemName(1), "Pearl");
  }
}

}  // namespace
}  // namespace zul
