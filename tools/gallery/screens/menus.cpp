/*
 * Pictures the gate and loading scenes, then creates a character and visits the bonus and contact
 * pages in a second game that carries its state from page to page.
 */
#include "content/scenes/first_screens.h"
#include "gallery/screens/tours.h"

namespace zul {

void tourFirstScreens(ContactSheet& sheet) {
  Viewer viewer(sheet.cellSize());
  // The loading page waits 0 seconds, so its picture comes 0.1 seconds after the scene is opened,
  // the time that opening() runs.
  tour(sheet, viewer, {{"gate", opening(viewer, kGateScene)}, {"loading", opening(viewer, "-Startup"), {}, 0}});
}

void tourMenus(ContactSheet& sheet) {
  using enum Button;
  Viewer viewer(sheet.cellSize(), {.contactAddress = "contact@example.org"});
  TestGame& game = viewer.game;
  const auto chooseTrail = [&] {
    for (const Button button : {Right, Right, Right, A, Left, Up, Up, Up}) game.press(button);
    // Time passes through film here and not through the world.run of tour, which is why the page
    // itself waits 0.
    viewer.film(1.5);
  };
  const auto finish = [&] {
    game.press(A);
    viewer.film(1.5);
  };
  tour(sheet, viewer,
       {{"a new player's menu", opening(viewer, "-Menu"), {Right}, 1},
        {"character", opening(viewer, "-Create"), {Right, Right}, 1},
        {"skin", {}, {A, Right}, 1},
        {"accessory", {}, {A}, 4},
        {"trail", chooseTrail, {}, 0},
        {"name", {}, {A}},
        {"perk", [&] { game.type("captain coral"); }, {A, Left, Left, Left}},
        {"menu", finish, {}, 0},
        {"bonus", opening(viewer, "-Bonus"), {}, 1},
        {"contact", {}, {Right, Right}},
        {"router help", {}, {Right, A}}});
}

}  // namespace zul
