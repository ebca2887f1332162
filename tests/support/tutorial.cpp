#include "support/tutorial.h"

#include "game/tutorial/tutorial_trigger_object.h"
#include "support/harness_error.h"
#include "support/match.h"

namespace zul {
namespace {

// A pickup's origin is on the floor, out of a creature's reach.
const Vec3 kAboveItsFoot{0, 1, 0};

bool act(TestGame& game, std::string_view objectName, std::string_view action) {
  const SceneObject* object = game.scene().find(objectName);
  if (!object || !swimUntilOffered(game, *object, action)) return false;
  game.tap(action);
  return true;
}

// Steers the place where what is held is let go, beside the creature, to the point.
bool bring(TestGame& game, const SceneObject& held, Vec3 point) {
  const SceneObject& creature = *game.scene().find(kLocalPlayerName);
  const Vec3 letGoPlace = held.get<TutorialTriggerObject>()->letGoPlace();
  const auto steer = [&] {
    const Vec3 letGo = creature.matrix() * Vec4(letGoPlace, 1);
    if (glm::distance(point, letGo) <= 0.5f) return true;
    steerTowards(game, point - (letGo - creature.position()));
    return false;
  };
  const bool arrived = game.world.runUntil(steer, 40);
  releasePad(game);
  game.world.run(0.1);
  return arrived;
}

bool makeSword(TestGame& game) {
  const std::vector<SceneObject*> metals = pupilOf(game).task5->children();
  game.tap("Empty");
  if (!swimUntilOffered(game, *metals[0], "pickup")) return false;
  game.tap("pickup");
  if (!bring(game, *metals[0], metals[1]->position())) return false;
  game.tap("drop");
  return act(game, "Metal", "craft");
}

bool winCoin(TestGame& game) {
  const bool armed = pupilOf(game).inventory.count(TutorialTriggerObject::kSwordName) > 0;
  if (!armed && !act(game, TutorialTriggerObject::kSwordName, "pickup")) return false;
  const Vec3 piranha = game.scene().find("Piranha")->position();
  const auto coins = [&] { return game.scene().findAllTagged(kSilverCoinTag); };
  // The blade begins some way in front of the creature, so a full turn swings it through the piranha from there.
  if (!swimTo(game, piranha, 3)) return false;
  game.setAxis(Axis::RightH, 1);
  const bool struck = game.world.runUntil([&] { return !coins().empty() || game.control("buttonRight"); }, 5);
  game.setAxis(Axis::RightH, 0);
  game.world.run(3);
  return struck && (game.control("buttonRight") || swimTo(game, coins().front()->position(), 1));
}

bool doTask(TestGame& game) {
  switch (pupilOf(game).taskNo) {
    case TutorialPlayers::kEating:
      return act(game, "Seaweed", "eat");
    case TutorialPlayers::kPages:
      return act(game, "Coral Red", "craft") && act(game, TutorialTriggerObject::kPageName, "pickup");
    case TutorialPlayers::kCrafting:
      return makeSword(game);
    case TutorialPlayers::kSword:
      return winCoin(game);
    default:
      return true;
  }
}

}  // namespace

TutorialPlayers& pupilOf(TestGame& game) {
  auto* pupil = game.scene().find<TutorialPlayers>(kLocalPlayerName);
  if (!pupil) harnessFail("the game is not in the tutorial");
  return *pupil;
}

// Once there, the offer may wait for the camera to settle, as it turns the creature's sight onto what lies below.
bool swimUntilOffered(TestGame& game, const SceneObject& object, std::string_view action) {
  return swimTo(game, object.position() + kAboveItsFoot, 0.8f) &&
         game.world.runUntil([&] { return game.control(action) != nullptr; }, 1);
}

bool goToNextStep(TestGame& game) {
  if (!game.world.runUntil([&] { return game.control("buttonRight") != nullptr; })) return false;
  game.tap("buttonRight");
  return true;
}

bool playStep(TestGame& game) {
  return doTask(game) && goToNextStep(game);
}

bool playTutorial(TestGame& game) {
  for (int task = pupilOf(game).taskNo; task <= TutorialPlayers::kCoins; ++task) {
    if (!playStep(game)) return false;
  }
  return true;
}

}  // namespace zul
