#include "engine/render/graphics.h"
#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "gallery/viewer.h"
#include "game/world/tide_control.h"

namespace zul {
namespace {

constexpr glm::ivec2 kScreen{1280, 720};

void save(Viewer& viewer, const std::string& name) {
  saveToGallery(viewer.shoot(), "screenshots/" + name);
}

void shootMenus() {
  Viewer viewer(kScreen);
  TestGame& game = viewer.game;
  game.open("-Create");
  game.engine.graphics().qualityLevel = 2;
  for (const Button button : {Button::Right, Button::Right}) game.press(button);
  viewer.world.run(1);
  save(viewer, "create");

  dress(game, 0);
  game.state().perk = kCrab;
  game.state().tutorial = 1;
  game.state().quality = kHighQuality;
  game.open("-Menu");
  viewer.world.run(2);
  viewer.film(1.5);
  save(viewer, "menu");
}

void shootMatch() {
  Viewer viewer(kScreen);
  TestGame& game = viewer.game;
  game.state().quality = kHighQuality;
  game.state().shadows = 1;
  gatherShoal(game, Seat::Host, {.objects = "M"});
  viewer.world.run(9);
  save(viewer, "reef");

  game.state().pagesFound = StaticV::pagesMax;
  for (const Button button : {Button::Menu, Button::Down, Button::Down, Button::R1, Button::R1}) game.press(button);
  save(viewer, "log_book");
  game.press(Button::Menu);

  hubOf(game).tideControl->identity().call("setTide", To::All, kHighTide);
  viewer.world.run(3);
  spawn(game, "Angler", {-0.3f, 0.6f, 6.5f}, 175);
  for (int i = 0; i < 4; ++i) { save(viewer, "high_tide" + std::to_string(i)); viewer.world.run(0.12); }
}

}  // namespace

namespace sheets {

// The README's pictures.
void screenshots() {
  shootMenus();
  shootMatch();
}

}  // namespace sheets
}  // namespace zul
