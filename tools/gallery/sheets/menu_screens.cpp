#include "content/content.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "gallery/contact_sheet.h"
#include "game/common/static_v.h"

namespace zul::sheets {
namespace {

struct Page {
  const char* caption;
  // Null stays in the scene of the page before.
  const char* scene;
  std::vector<Button> presses;
  double wait = 1;
  bool hasTrail = false;
  const char* typed = "";
};

// Trails only grow in frames that are drawn, and a few long ones will do.
void letTrailsGrow(OffscreenGame& game) {
  for (int i = 0; i < 12; ++i) {
    game.run(0.15);
    game.shoot();
  }
}

void tour(ContactSheet& sheet) {
  using enum Button;
  const Page pages[] = {
      {"a new player's menu", "-Menu", {Right}},
      {"character", "-Create", {Right, Right}},
      {"skin", nullptr, {A, Right}},
      {"accessories flicking past", nullptr, {A}},
      {"accessory", nullptr, {}, 3},
      {"trail", nullptr, {Right, Right, Right, A, Left, Up, Up, Up}, 0, true},
      {"name", nullptr, {A}},
      {"perk", nullptr, {A, Left, Left, Left}, 1, false, "captain coral"},
      {"menu", nullptr, {A}, 1, true},
      {"bonus", "-Bonus", {}},
      {"contact", nullptr, {Right, Right}},
      {"router help", nullptr, {Right, A}},
  };
  OffscreenGame& game = sheet.studio;
  installContent(game.engine, {.contactAddress = "contact@example.org"});
  for (const Page& page : pages) {
    if (page.scene) game.engine.loadScene(page.scene);
    game.engine.input().feed(TextEvent{page.typed});
    for (const Button button : page.presses) {
      game.run(0.2);
      game.engine.input().feed(PadButtonEvent{button});
    }
    game.run(page.wait);
    if (page.hasTrail) letTrailsGrow(game);
    sheet.add(page.caption, game.shoot());
  }
}

}  // namespace

// The main menu, the six steps of making a creature and the bonus page at 3:2, 16:9 and 20:9.
void menu_screens() {
  for (const int width : {720, 854, 1066}) {
    ContactSheet sheet("menu_screens_" + toText(width), 3, {width, 480});
    tour(sheet);
    sheet.save();
  }
}

}  // namespace zul::sheets
