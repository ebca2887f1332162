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

}  // namespace
}  // namespace zul
