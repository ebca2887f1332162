#include "engine/core/text.h"
#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "gallery/viewer.h"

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
    viewer_.game.state().healthAmount = 100;
    placeCreature(viewer_.game, position, heading);
    viewer_.world.run(1.5);
    Image picture = viewer_.shoot();
    const FrameStats stats = viewer_.window->stats();
    sheet_.add(title_ + caption + " (" + toText(stats.drawCalls) + " calls, " + toText(stats.triangles) + ")",
               std::move(picture));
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
  ContactSheet sheet("maps", 4, {640, 360});
  for (const std::string_view type : kMapTypes) {
    Visit small(sheet, type, "S");
    small.shoot("", {-3, 1, -8}, 25);
    small.shoot(", the edge", {3, 3, 40}, 12);
    raiseTide(small.game());
    small.shoot(", high tide", {2, 1, 5}, 215);
    Visit(sheet, type, "L").shoot("", {100, 5, -70}, 60);
  }
  Visit medium(sheet, "Marine", "M");
  medium.shoot(", under the surface", {0, 9, 0}, 0);
  medium.shoot(", at the surface", {0, 12.5f, 0}, 0);
  medium.shoot(", a corner", {92, 2, 92}, 45);
  medium.shoot(", from the corner", {97, -0.9f, 97}, 225);
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
