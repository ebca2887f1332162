/*
 * Holds a set of on-screen choices: the pad counts places from 1, while touch and pad steps both
 * answer with an item's value, which may differ from its place.
 */
#include "game/menus/choices.h"

#include "engine/gui/gui.h"

namespace zul {

Choices::Choices(float buttonSize, std::vector<Item> list) : size(buttonSize), items(std::move(list)) {
  for (int place = 1; Item & item : items) {
    if (item.value == 0) item.value = place;
    ++place;
  }
}

std::optional<int> Choices::touched(const GameScript& screen, Gui& gui) const {
  std::optional<int> value;
  for (const Item& item : items) {
    if (gui.button(screen.rectSpread(item.x, item.y, size, size), "", "empty")) value = item.value;
  }
  return value;
}

int Choices::step(bool forwards) {
  const int count = static_cast<int>(items.size());
  // The list must not be empty. With six items, 6 % 6 + 1 wraps forwards to 1, and stepping back
  // from 1 or 0 goes to 6.
  select(forwards ? selected % count + 1 : selected > 1 ? selected - 1 : count);
  return items[selected - 1].value;
}

void Choices::select(int place) {
  selected = place;
  for (int i = 0; i < std::ssize(items); ++i) items[i].marker->setActive(i + 1 == place);
}

void Choices::bringForward(int value) const {
  for (const Item& item : items)
    item.art->setPosition({Vec2(item.art->position()), item.value == value ? 0.5f : -0.5f});
}

}  // namespace zul
