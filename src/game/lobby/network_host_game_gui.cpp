/*
 * Draws the open page of the wizard and turns touches into the same choices that the pad makes.
 * Each pass draws the explanation and header, then the page, then the back and next buttons, which
 * may change the section. The connection page also watches for the test's outcome while it is
 * drawn.
 */
#include "game/common/match_settings.h"
#include "game/common/menu_controls.h"
#include "game/lobby/network_host_game.h"

namespace zul {
namespace {

// In the order of `kMapTypes`.
constexpr std::array<const char*, kMapTypes.size()> kMapCaptions = {
    "Marine", "Atlantis", "Castle", "Fish\nBowl", "Tribute", "City", "Light\nHouse", "Grave\nYard"};
// Each title sits just above its row of buttons, whose tops are at 40 and 145.
constexpr std::array<float, 2> kChoiceTitleRows = {12, 116};

}  // namespace

void NetworkHostGame::onGui(Gui& gui) {
  if (section == kStarted) return;
  // `choiceButton` leaves this style at the size of its last button, so each pass sets it again
  // before the panel is drawn.
  skin->customStyles[kPanelTextStyle].fontSize = fontSize(18);
  skin->customStyles[kFieldTextStyle].fontSize = fontSize(16);
  gui.setSkin(skin);

  textPanel(*this, gui, {318, 5, 158, 200}, perkTitle + "\n\n" + perkMain);
  if (!mapType.empty()) header = mapType + " " + mapSize + " " + mapObjects + " " + enemyAmount + " " + playerAmountS;
  headerLine(*this, gui, header);

  if (section == kConnectionPage) {
    connectionPage(gui);
  } else if (section == kMapPage) {
    mapPage(gui);
  } else {
    choiceRow(gui, 0);
    choiceRow(gui, 1);
  }
  if (backButton(*this, gui)) back();
  // The button is drawn only when the page is complete, as the call comes second.
  if (pageComplete() && nextButton(*this, gui)) next();
}

void NetworkHostGame::connectionPage(Gui& gui) {
  // Does not look at `doneTesting`, so a tester that answers late still replaces the limited or
  // timed-out result. The other branch runs once per opening at most, because its result sets
  // `doneTesting`.
  if (listed() && !staticV().connectionTester.empty()) {
    useNat = true;
    setResult("Result: Ready\n\nPress next to continue");
  } else if (listed() && !doneTesting) {
    TestConnection();
  }
  gui.box(rectW(15, 20, 260, 190), testMessage, "textJIR");
}

void NetworkHostGame::mapPage(Gui& gui) {
  for (size_t i = 0; i < kMapTypes.size(); ++i) {
    const auto [x, y] = kMapButtons[i];
    const bool chosen = mapType == kMapTypes[i];
    if (choiceButton(gui, rectSpread(x, y, kMapButtonSize, kMapButtonSize), kMapCaptions[i], chosen,
                     chosen ? 20 : 16)) {
      create(buttonSound);
      mapType = kMapTypes[i];
    }
  }
}

void NetworkHostGame::choiceRow(Gui& gui, size_t row) {
  // The row is built anew on each pass, but its pointer leads to the member string, so the choice
  // lasts.
  const Choice choice = choices()[row];
  gui.box(rectW(15, kChoiceTitleRows[row], 260, 30), choice.title, "textJIR");
  for (size_t i = 0; i < kChoiceColumns.size(); ++i) {
    const Rect rect = rectSpread(kChoiceColumns[i], kChoiceRows[row], kChoiceButtonSize, kChoiceButtonSize);
    const bool chosen = *choice.value == choice.options[i];
    if (choiceButton(gui, rect, choice.options[i], chosen, chosen ? 34 : 20)) {
      create(choice.touchClick);
      *choice.value = choice.options[i];
    }
  }
}

bool NetworkHostGame::choiceButton(Gui& gui, const Rect& rect, std::string_view text, bool chosen, float textSize) {
  // Drawn before the button, so that the mark lies beneath it. The style is shared by all the
  // buttons, so its size must be set right before each one.
  if (chosen) gui.label(rect, "", "markedBubble");
  skin->customStyles[kPanelTextStyle].fontSize = fontSize(textSize);
  return debounced(gui.button(rect, text, "textPEV"));
}

}  // namespace zul
