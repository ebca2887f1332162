#include "engine/net/network.h"
#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "gallery/viewer.h"
#include "game/ingame/smooth_follow_vor.h"
#include "game/player/network_players.h"

namespace zul {
namespace {

// The child of `parent` nearest to `point`.
const SceneObject* nearest(const SceneObject& parent, Vec3 point) {
  const SceneObject* found = nullptr;
  for (const SceneObject* child : parent.children()) {
    if (!found || glm::distance(child->position(), point) < glm::distance(found->position(), point)) found = child;
  }
  return found;
}

// The creature just past the piece, so that the following camera looks at it through the piece.
void shootPast(ContactSheet& sheet, Viewer& viewer, const std::string& caption, const SceneObject* piece,
               float heading) {
  if (!piece) return;
  TestGame& game = viewer.game;
  game.state().healthAmount = 100;
  const Vec3 past = piece->position() + turnAbout(kUp, heading) * kForward * 2.5f;
  placeCreature(game, {past.x, -0.3f, past.z}, heading);
  viewer.world.run(3);
  sheet.add(caption + " " + piece->name, viewer.shoot());
}

// A pickup that the creature touches from the camera's side is offered, and stands over the creature's middle.
void shootOfferedInFront(ContactSheet& sheet, Viewer& viewer, const std::string& map, const char* name) {
  TestGame& game = viewer.game;
  placeCreature(game, {30, 0.5f, 30});
  viewer.world.run(2);
  SceneObject& piece = spawn(game, name, creatureOf(game).object().position() - kForward * 0.5f + Vec3(0, -0.6f, 0));
  viewer.world.run(1.5);
  const bool offered = creatureOf(game).offeredPickup() == &piece;
  sheet.add(map + ", offered in front: " + name + (offered ? "" : " (not offered)"), viewer.shoot());
  game.engine.network().destroy(piece);
  viewer.world.run(0.5);
}

}  // namespace

namespace sheets {

// The creature behind whatever stands between it and the camera, on three maps, and behind what it is offered.
void sight() {
  ContactSheet sheet("sight", 3, {640, 360});
  for (const char* type : {"Marine", "Castle", "City"}) {
    Viewer viewer(sheet.cellSize());
    dress(viewer.game, 0);
    startHosting(viewer.game, {.type = type, .size = "S", .objects = "S", .enemies = "S"});
    enterMatch(viewer.game);
    clearSea(viewer.game);
    viewer.world.run(2);
    const SceneObject& scenery = *viewer.game.scene().find("Scenery");
    const std::string title = std::string(type) + ", past";
    shootPast(sheet, viewer, title, nearest(scenery, {-15, 0, -15}), 40);
    shootPast(sheet, viewer, title, nearest(scenery, {15, 0, 20}), 200);
    if (const SceneObject* undergrowth = viewer.game.scene().find("Undergrowth")) {
      shootPast(sheet, viewer, title, nearest(*undergrowth, {5, 0, 5}), 110);
    }
    if (std::string_view(type) == "City") {
      for (const char* name : {"Craft Page", "Sign Sun", "Fence"}) shootOfferedInFront(sheet, viewer, type, name);
    }
  }
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
