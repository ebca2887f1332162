#pragma once

#include <string_view>

#include "engine/gui/gui.h"
#include "engine/input/input_event.h"
#include "game/common/game_script.h"

// The controls that the menu screens share. Rectangles are in design units. A button also answers to its pad button,
// counts only while the screen's debounce allows, and starts that debounce.
namespace zul {

// Numbers of custom styles in the menu skin: "textPEV", "textWEH" and "textJIR".
inline constexpr int kPanelTextStyle = 22;
inline constexpr int kListTextStyle = 23;
inline constexpr int kFieldTextStyle = 26;

bool plainButton(GameScript& screen, Gui& gui, const Rect& design, Button pad);
bool iconButton(GameScript& screen, Gui& gui, const Rect& design, std::string_view icon, Button pad,
                float iconSize = 35);

// The bar along the foot of a page: Back, the header line and Next.
bool backButton(GameScript& screen, Gui& gui);
void headerLine(const GameScript& screen, Gui& gui, std::string_view text);
bool nextButton(GameScript& screen, Gui& gui, std::string_view icon = "buttonRight");

// Text on a dark panel, `margin` inside its edge.
void textPanel(const GameScript& screen, Gui& gui, const Rect& design, std::string_view text, float margin = 2);

// A bar `width` wide that is drawn `inset` narrower on each side, with a thumb of the full width.
void sizeScrollbar(const GameScript& screen, Skin& skin, float width, float inset);

}  // namespace zul
