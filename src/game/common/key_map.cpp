#include "game/common/key_map.h"

#include <array>

namespace zul {
namespace {

constexpr KeyModes bit(KeyMode mode) {
  return keyModeBit(static_cast<int>(mode));
}

constexpr KeyModes kMenus = bit(KeyMode::Menus);
constexpr KeyModes kSwimming = bit(KeyMode::Swimming);
constexpr KeyModes kBook = bit(KeyMode::Book);
constexpr KeyModes kPage = bit(KeyMode::Page) | kBook;
constexpr KeyModes kLetters = bit(KeyMode::Letters);
constexpr KeyModes kAlways = kMenus | kSwimming | kPage;

// On a page `B` leaves the match without asking, so the key that drops an item is not `B` there.
constexpr auto kButtonKeys = std::to_array<ButtonBinding>({
    {Key::Enter, Button::A, kAlways},
    {Key::Space, Button::A, kAlways},
    {Key{'e'}, Button::A, kAlways},
    {Key{'a'}, Button::A, kMenus | kLetters},
    {Key{'b'}, Button::B, kMenus | kPage | kLetters},
    {Key{'q'}, Button::B, kSwimming},
    {Key::Escape, Button::B, kMenus},
    {Key{'x'}, Button::X, kAlways | kLetters},
    {Key{'c'}, Button::X, kAlways},
    {Key{'y'}, Button::Y, kAlways | kLetters},
    {Key{'f'}, Button::Y, kAlways},
    {Key{'1'}, Button::L1, kAlways},
    {Key{'2'}, Button::R1, kAlways},
    {Key{'h'}, Button::R1, kMenus},
    {Key{'3'}, Button::L2, kAlways},
    {Key{'4'}, Button::R2, kAlways},
    {Key{'5'}, Button::Select, kAlways},
    {Key::Escape, Button::Menu, kSwimming | kPage},
    {Key{'m'}, Button::Menu, kAlways},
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

// No key pushes `Horizontal`: fish turn, they do not sidestep.
constexpr auto kAxisKeys = std::to_array<AxisBinding>({
    {Axis::RightH, Key{'a'}, Key{'d'}, kAlways},
    {Axis::Vertical, Key{'s'}, Key{'w'}, kAlways},
    {Axis::RightH, Key{'j'}, Key{'l'}, kAlways},
    {Axis::RightV, Key{'i'}, Key{'k'}, kAlways},
    {Axis::RightH, Key::Left, Key::Right, kSwimming},
    {Axis::RightV, Key::Up, Key::Down, kSwimming},
});

}  // namespace

KeyBindings gameKeys() {
  return {kButtonKeys, kAxisKeys};
}

}  // namespace zul
