/*
 * Hosts a new match for each map and size and pictures it from chosen places, with the drawing
 * cost in the caption. A picture is taken either through the follow camera behind the creature or
 * from a free camera, and both ways end in the same shoot method. A raised tide lasts for the rest
 * of a visit, so views at the usual level come before it.
 */
#include "content/models/scenery/theme.h"
#include "engine/core/text.h"
#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "gallery/viewer.h"
#include "game/ingame/smooth_follow_vor.h"

namespace zul {
namespace {

// A match on one map, with its host as the photographer.
class Visit {
 public:
  Visit(ContactSheet& sheet, std::string_view type, const std::string& size)
      : sheet_(sheet), title_(std::string(type) + " " + size), viewer_(sheet.cellSize()) {
    dress(viewer_.game, 0);
    startHosting(viewer_.game, {.type = std::string(type), .size = size, .objects = "M"});
    enterMatch(viewer_.game);
    viewer_.world.run(6);
  }

  void shoot(const std::string& caption, Vec3 position, float heading) {
    // Restores what the creature may have lost since the last picture, so that a long visit does
    // not end in its defeat.
    viewer_.game.state().healthAmount = 100;
    placeCreature(viewer_.game, position, heading);
    viewer_.world.run(1.5);
    Image picture = viewer_.shoot();
    // Read after the picture is taken, so that the numbers in the caption belong to that frame.
    const FrameStats stats = viewer_.window->stats();
    sheet_.add(title_ + caption + " (" + toText(stats.drawCalls) + " calls, " + toText(stats.triangles) + ")",
               std::move(picture));
  }

  // With the camera let go of the creature, which waits out of the way.
  void look(const std::string& caption, Vec3 from, Vec3 at) {
    pauseMenu& hub = hubOf(viewer_.game);
    hub.smoothFollowVor->setEnabled(false);
    hub.cameraObj->setPosition(from);
    hub.cameraObj->lookAt(at);
    // Puts the creature 5 units behind the camera on the level: from (0, 3, 0) towards (0, 11, 30)
    // it waits at (0, 3, -5). The two points must differ in x or z, or there is no direction to
    // normalize.
    shoot(caption, from + glm::normalize((from - at) * Vec3(1, 0, 1)) * 5.0f, 0);
    hub.smoothFollowVor->setEnabled(true);
  }

  // Where the first piece of scenery of that name stands.
  Vec3 placeOf(std::string_view name) {
    const SceneObject* piece = viewer_.game.scene().find(name);
    // Falls back to the floor at the middle of the map when no such piece is found.
    return piece ? piece->position() : Vec3(0, kFloorHeight, 0);
  }

  TestGame& game() { return viewer_.game; }

 private:
  ContactSheet& sheet_;
  std::string title_;
  Viewer viewer_;
};

}  // namespace

namespace sheets {

void maps() {
  ContactSheet sheet("maps", 5, {640, 360});
  for (const std::string_view type : kMapTypes) {
    // Three pictures of the small map and two of the large one fill a row of five.
    Visit small(sheet, type, "S");
    small.shoot("", {-3, 1, -8}, 25);
    small.shoot(", the edge", {3, 3, 40}, 12);
    raiseTide(small.game());
    small.shoot(", high tide", {2, 1, 5}, 215);
    Visit large(sheet, type, "L");
    large.shoot("", {100, 5, -70}, 60);
    large.look(", from above", {150, 8, 150}, {120, 0, 100});
  }
  Visit bowl(sheet, "FishBowl", "M");
  bowl.look(", the glass", {0, 3, 70}, {0, 9, 130});
  raiseTide(bowl.game());
  bowl.look(", the glass at high tide", {0, 3, 70}, {0, 9, 130});
  Visit lights(sheet, "Lighthouse", "M");
  const Vec3 light = lights.placeOf("pile light");
  lights.look(", a beam", light + Vec3(14, 6, 10), light + Vec3(0, 8, 0));
  raiseTide(lights.game());
  lights.look(", a beam at high tide", light + Vec3(14, 6, 10), light + Vec3(0, 8, 0));
  Visit city(sheet, "City", "M");
  const Vec3 billboard = city.placeOf("Billboard");
  // The camera stands four fifths of the way out from the middle, at height 3: for a billboard at
  // x = 50, z = 0 it is at (40, 3, 0).
  city.look(", a billboard", billboard * Vec3(0.8f, 0, 0.8f) + Vec3(0, 3, 0), billboard);
  Visit graves(sheet, "Graveyard", "M");
  graves.look(", the surface from below", {0, 3, 0}, {0, 11, 30});
  Visit medium(sheet, "Marine", "M");
  medium.look(", the surface from below", {0, 3, 0}, {0, 11, 30});
  medium.shoot(", under the surface", {0, 9, 0}, 0);
  medium.shoot(", at the surface", {0, 12.5f, 0}, 0);
  medium.shoot(", a corner", {92, 2, 92}, 45);
  medium.shoot(", from the corner", {97, -0.9f, 97}, 225);
  // The pictures above need the usual water level, so the tide is raised after them.
  raiseTide(medium.game());
  medium.look(", the surface from below at high tide", {0, 3, 0}, {0, 11, 30});
  medium.look(", looking up at high tide", {0, 6, 0}, {0, 14, 4});
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
