#pragma once

#include <optional>
#include <vector>

#include "game/common/game_script.h"

namespace zul {

// Things to choose from: scene art under invisible square buttons, and the pad's way through them.
struct Choices {
  struct Item {
    // The button's upper left corner in design units. Its x spreads with the screen.
    float x = 0;
    float y = 0;
    // What choosing it means. 0 stands for its place in the list, counted from 1.
    int value = 0;
    // Set by the scene: the art, and the marker that shows while the pad is on it.
    Ref<SceneObject> art;
    Ref<SceneObject> marker;
  };

  Choices(float buttonSize, std::vector<Item> list);

  // Draws the buttons, and gives the value of one that was touched.
  std::optional<int> touched(const GameScript& screen, Gui& gui) const;
  // Moves the pad to the next or the previous item, round the ends, and gives that item's value.
  int step(bool forwards);
  // Puts the pad and its marker on a place, or on none with 0.
  void select(int place);
  // Brings the art of that value to the front and sets all the rest back.
  void bringForward(int value) const;

  float size;
  std::vector<Item> items;
  // The pad's place, from 1; 0 is none.
  int selected = 0;
};

}  // namespace zul
