/*
 * Chooses what the GUI of a match shows and moves between those screens. onGui hands over to
 * drawScreen, which tries defeat, menu and chat in that order and falls back to the HUD. The
 * menu's page is the text in pauseMenuStatus, which showPage sets. openMenu and closeMenu swap the
 * HUD and the menu, and both quitFromMenu and the defeat screen's exit end in leaveMatch. The
 * button and panel helpers that the other pages share are here as well.
 */
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_element.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "game/common/key_map.h"
#include "game/common/menu_controls.h"
#include "game/ingame/chat.h"
#include "game/ingame/pause_menu.h"
#include "game/lobby/listing.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"
#include "game/world/tide_control.h"

namespace zul {
namespace {

// The menu's pages from the top, as `pauseMenuStatus` names them, and the captions of their tabs.
constexpr std::array<std::string_view, 5> kPages = {"setup", "captainslog", "graphics", "controls", "stats"};
// Same order as kPages, since drawTabs uses one index for both.
constexpr std::array<std::string_view, 5> kTabs = {"Setup", "Log", "Graphics", "Controls", "Stats"};

// At or below this, opening the menu reports low energy or health.
constexpr float kLowVital = 25;

}  // namespace

// Before the camera follows, so that the first frame at the new place is drawn from there.
void pauseMenu::onFrame() {
  // The flag is cleared whether or not the respawn goes ahead, so an old request cannot act on a
  // later defeat.
  if (std::exchange(respawning, false) && playerScript && playerScript->defeated) respawn();
}

void pauseMenu::onGui(Gui& gui) {
  // Set on each pass because drawChat leaves skinChat in place.
  gui.setSkin(skin);
  if (playerScript && !loadingBook) drawScreen(gui);
  // After the drawing, so that a screen opened or closed by a button in this pass already counts.
  input().setKeyMode(keyMode());
  sizeLabels();
}

KeyMode pauseMenu::keyMode() const {
  if (chat->showChat) return KeyMode::Menus;
  if (logObj->activeSelf()) return KeyMode::Book;
  return showMenu || (playerScript && playerScript->defeated) ? KeyMode::Page : KeyMode::Swimming;
}

void pauseMenu::drawScreen(Gui& gui) {
  if (playerScript->defeated) return drawDefeat(gui);
  if (showMenu) {
    drawMenu(gui);
  } else if (chat->showChat) {
    drawChat(gui);
  } else {
    drawHud(gui);
  }
}

void pauseMenu::drawHud(Gui& gui) {
  drawNotices(gui);
  if (pressed(gui.button(rectH(88, 0, 35, 35), "", "optionsFalse"), Button::Menu)) {
    openMenu();
    save->save(SaveGroup::Progress);
  }
  if (pressed(gui.button(rectH(80, 45, 35, 35), "", "chat_button"), Button::Left)) openChat(gui);
  if (logButton(gui)) {
    showPage("captainslog");
    openMenu();
  }
}

void pauseMenu::drawMenu(Gui& gui) {
  // A reference to the live state, so a page chosen in drawTabs is drawn in the same pass.
  const std::string& status = staticV().pauseMenuStatus;
  if (pressed(gui.button(rectH(88, 0, 40, 40), "", "optionsTrue"), Button::Menu)) {
    backToGame();
    return save->save(SaveGroup::Progress);
  }

  drawTabs(gui);
  if (gui.button(rectH(140, 0, 40, 40), "", "exit") || input().take(Button::B)) return quitFromMenu();
  if (status == "setup") drawSetup(gui);
  // closeMenu hides the book but keeps the page, so reopening the menu there has to bring it back.
  if (status == "captainslog") logObj->setActive(true);
  if (status == "graphics") drawGraphics(gui);
  if (status == "controls") drawControls(gui);
  if (status == "stats") drawStats(gui);
}

void pauseMenu::drawCloseLog(Gui& gui) {
  gui.setSkin(skin);
  if (logButton(gui)) backToGame();
}

bool pauseMenu::logButton(Gui& gui) {
  return pressed(gui.button(rectH(40, 45, 35, 35), "", "log"), Button::Right);
}

void pauseMenu::drawTabs(Gui& gui) {
  const std::string& status = staticV().pauseMenuStatus;
  if (const int step = padStep(Button::Up, Button::Down)) {
    const std::optional<size_t> page = indexIn(kPages, status);
    // Adding the size makes the step wrap: from the first page, Up gives (0 + 5 - 1) % 5 = 4,
    // stats.
    if (page) showPage(kPages[(*page + kPages.size() + step) % kPages.size()]);
    // With no page open, Down begins at the first and Up at the last.
    if (status == "none" || status.empty()) showPage(step > 0 ? kPages.front() : kPages.back());
  }
  for (size_t page = 0; page < kPages.size(); ++page) {
    const Rect tab = rectW(5, 100 + 35 * static_cast<float>(page), 100, 30);
    if (!debounced(textButton(gui, tab, kTabs[page], status == kPages[page]))) continue;
    create(buttonSound);
    showPage(kPages[page]);
  }
}

void pauseMenu::showPage(std::string_view page) {
  staticV().pauseMenuStatus = page;
  logObj->setActive(page == "captainslog");
  // Recounts the pickups, so that the page opens with a fresh number.
  if (page == "setup") setObjects();
  if (page == "stats") questCompleted("View the Stats page.");
}

void pauseMenu::openMenu() {
  create(buttonSound);
  tideControl->showMenu = false;
  showMenu = true;
  showHud(false);
  chat->CloseChatWindow();
  if (staticV().energyAmount <= kLowVital) questCompleted("Sloth life, low energy.");
  if (staticV().healthAmount <= kLowVital) questCompleted("Near death experience.");
}

void pauseMenu::backToGame() {
  create(buttonSoundBack);
  closeMenu();
  save->save(SaveGroup::LookAndSettings);
}

// Makes no sound and saves nothing, so takeDefeat can use it too; backToGame adds both.
void pauseMenu::closeMenu() {
  tideControl->showMenu = false;
  showMenu = false;
  hideLog();
  showHud(true);
}

void pauseMenu::showHud(bool shown) {
  staticV().showGUI = staticV().showGUI2 = shown;
  // It would peep out from behind the first tab.
  compass->object().setActive(shown);
}

void pauseMenu::quitFromMenu() {
  create(buttonSoundBack);
  showHud(true);
  staticV().pauseMenuStatus = "none";
  // Before leaveMatch, while the connection still stands.
  dropItems();
  save->save(SaveGroup::LookAndSettings);
  save->save(SaveGroup::Progress);
  leaveMatch();
}

void pauseMenu::leaveMatch() {
  network().disconnect();
  unregisterListing(engine());
  start(waitQuit());
}

// The level loader is usually quicker, as it answers the disconnection.
Routine pauseMenu::waitQuit() {
  co_await seconds(2);
  engine().loadScene("-List");
}

void pauseMenu::playHubSound() {
  object().get<AudioSource>()->play();
}

bool pauseMenu::pressed(bool touched, Button pad) {
  // The pad is read first so that its press is used up even when the button is touched at the same
  // time.
  return debounced(input().take(pad) || touched);
}

int pauseMenu::padStep(Button back, Button forward) {
  // Forward wins if both were pressed.
  const int step = pressed(false, forward) ? 1 : pressed(false, back) ? -1 : 0;
  if (step != 0) create(buttonSound);
  return step;
}

// Returns the bare touch; a caller that must not repeat has to debounce it, as hubButton does
// through pressed.
bool pauseMenu::textButton(Gui& gui, const Rect& rect, std::string_view text, bool highlighted) {
  const bool touched = gui.button(rect, "", highlighted ? "GUIPixel" : "GUIPixel2");
  gui.label(rect, text, "textPEV");
  return touched;
}

// A little smaller than on the buttons, so that the longest line of figures stays whole.
void pauseMenu::textPanel(Gui& gui, const Rect& rect, std::string_view text, float margin) const {
  int& size = skin->customStyles[kPanelTextStyle].fontSize;
  // The style belongs to the shared skin, so its size has to be put back at the end or later text
  // would shrink too.
  const int usualSize = std::exchange(size, fontSize(14));
  gui.label(rect, "", "GUIPixel");
  const float inset = margin * heightScale();
  gui.label({rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset}, text, "textPEV");
  size = usualSize;
}

}  // namespace zul
