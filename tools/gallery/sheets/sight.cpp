#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "gallery/viewer.h"
#include "game/ingame/smooth_follow_vor.h"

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

}  // namespace

namespace sheets {

// The creature behind whatever stands between it and the camera, on three maps.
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
  }
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
