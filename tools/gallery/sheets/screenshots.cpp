/*
 * Takes four pictures in two separate worlds, one for the menus and one for a match of five. Both
 * set up a game through its state and button presses, let time pass and save what the viewer
 * shoots. In the match the pictures share one running game, so the log book is dealt with before
 * the tide is raised for the last one.
 */
#include "engine/render/graphics.h"
#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "gallery/viewer.h"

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
  // The two seconds before pass undrawn, so these 15 drawings, a tenth of a second apart, are what
  // a trail has to grow in.
  viewer.film(1.5);
  save(viewer, "menu");
}

void shootMatch() {
  Viewer viewer(kScreen);
  TestGame& game = viewer.game;
  game.state().quality = kHighQuality;
  game.state().shadows = 1;
  gatherShoal(game);
  clearSea(game);
  spawn(game, "Chest", {0.2f, -1.5f, 8.5f}, 10);
  spawn(game, "Pearl", {6.5f, -1.5f, 2.5f}, 40);
  viewer.world.run(9);
  save(viewer, "reef");

  game.state().pagesFound = StaticV::pagesMax;
  for (const Button button : {Button::Menu, Button::Down, Button::Down, Button::R1, Button::R1}) game.press(button);
  save(viewer, "log_book");
  game.press(Button::Menu);

  raiseTide(game);
  viewer.world.run(3);
  // Those on the right have fled.
  for (const int fled : {2, 4}) placeCreature(*viewer.world.games[fled], {fled, 0, -20});
  spawn(game, "Angler", {2.9f, 0.4f, 2.6f}, 215);
  save(viewer, "high_tide");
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
