/*
 * Decides which buttons and which axis push a key gives in a given mode, from two constant tables.
 * Each entry carries a mask of mode bits, and it counts when its key and the mode's bit both
 * match. The button look-up gathers every match in table order, while the axis look-up stops at
 * the first.
 */
#include "engine/input/key_map.h"

#include <array>

namespace zul {
namespace {

constexpr unsigned bit(KeyMode mode) {
  return 1U << static_cast<int>(mode);
}

constexpr unsigned kMenus = bit(KeyMode::Menus);
constexpr unsigned kSwimming = bit(KeyMode::Swimming);
constexpr unsigned kBook = bit(KeyMode::Book);
// Contains the book's bit too, so a page entry also holds in the book unless it masks that out
// with `& ~kBook`.
constexpr unsigned kPage = bit(KeyMode::Page) | kBook;
constexpr unsigned kLetters = bit(KeyMode::Letters);
// `kLetters` is left out, so an entry that names no modes is dead in that mode; a key that should
// work there has to add it.
constexpr unsigned kAlways = kMenus | kSwimming | kPage;

struct ButtonKey {
  Key key;
  Button button;
  unsigned modes = kAlways;
};

// On a page `B` leaves the match without asking, so the key that drops an item is not `B` there.
constexpr auto kButtonKeys = std::to_array<ButtonKey>({
    {Key::Enter, Button::A},
    {Key::Space, Button::A},
    {Key{'e'}, Button::A},
    {Key{'a'}, Button::A, kMenus | kLetters},
    {Key{'b'}, Button::B, kMenus | kPage | kLetters},
    {Key{'q'}, Button::B, kSwimming},
    {Key::Escape, Button::B, kMenus},
    {Key{'x'}, Button::X, kAlways | kLetters},
    {Key{'c'}, Button::X},
    {Key{'y'}, Button::Y, kAlways | kLetters},
    {Key{'f'}, Button::Y},
    {Key{'1'}, Button::L1},
    {Key{'2'}, Button::R1},
    {Key{'h'}, Button::R1, kMenus},
    {Key{'3'}, Button::L2},
    {Key{'4'}, Button::R2},
    {Key{'5'}, Button::Select},
    {Key::Escape, Button::Menu, kSwimming | kPage},
    {Key{'m'}, Button::Menu},
    {Key::Left, Button::Left, kMenus | kPage | kLetters},
    {Key::Right, Button::Right, ((kMenus | kPage) & ~kBook) | kLetters},
    {Key::Right, Button::R1, kBook},
    {Key::Up, Button::Up, kMenus | kPage | kLetters},
    {Key::Down, Button::Down, kMenus | kPage | kLetters},
    {Key{'t'}, Button::Left, kSwimming},
    // Tab opens the log book, which is `Right` in a match and `Down` in the tutorial.
    {Key::Tab, Button::Right, kAlways & ~kBook},
    {Key::Tab, Button::Menu, kBook},
    {Key::Tab, Button::Down, kSwimming},
});

struct AxisKeys {
  Axis axis;
  Key negative;
  Key positive;
  unsigned modes = kAlways;
};

// No key pushes `Horizontal`: fish turn, they do not sidestep.
constexpr auto kAxisKeys = std::to_array<AxisKeys>({
    {Axis::RightH, Key{'a'}, Key{'d'}},
    {Axis::Vertical, Key{'s'}, Key{'w'}},
    {Axis::RightH, Key{'j'}, Key{'l'}},
    {Axis::RightV, Key{'i'}, Key{'k'}},
    {Axis::RightH, Key::Left, Key::Right, kSwimming},
    {Axis::RightV, Key::Up, Key::Down, kSwimming},
});

}  // namespace

// One key can press several buttons: Tab while swimming matches the `Right` entry, whose mask
// lacks just the book, and then the `Down` entry, giving both in that order.
std::vector<Button> buttonsOfKey(Key key, KeyMode mode) {
  std::vector<Button> buttons;
  for (const ButtonKey& entry : kButtonKeys) {
    if (entry.key == key && (entry.modes & bit(mode))) buttons.push_back(entry.button);
  }
  return buttons;
}

float pushOfKey(Key key, Axis axis, KeyMode mode) {
  for (const AxisKeys& entry : kAxisKeys) {
    // The right arrow on `RightH` passes over the two letter pairs and gives 1 while swimming; in
    // the menus its own entry is skipped as well, and the result is 0.
    if (entry.axis != axis || !(entry.modes & bit(mode))) continue;
    if (key == entry.negative) return -1;
    if (key == entry.positive) return 1;
  }
  return 0;
}

}  // namespace zul
