/*
 * Runs the bonus page, where a chosen bubble shows its text and offers a link button. Pad steps
 * and touches both end in selection, which sets section and copies the title and text from
 * kBubbles. followLink then uses section to open a web link, the help text or the tutorial.
 * showsHelp_ decides which of the two pages is drawn, and bonusOBJ is hidden while help is up.
 */
#include "game/menus/bonus.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/common/menu_controls.h"

namespace zul {
namespace {

struct Bubble {
  const char* title;
  const char* text;
  // Null where the link button stays inside the game.
  std::string Settings::*link = nullptr;
};

// Places in kBubbles counted from 1, so bubble 3 is kBubbles[2], Connectivity. Reordering the
// table means changing these.
constexpr int kContactBubble = 2;
constexpr int kHelpBubble = 3;
constexpr auto kBubbles = std::to_array<Bubble>({
    {"Games Portal", "Visit Website to see more of my games!\n(link below)", &Settings::gamesLink},
    {"Bug Contact", "Contact through Social Media, Guestbook (link below) or\n", &Settings::guestbookLink},
    {"Connectivity", "Click the link below to see how to improve your connection for joining and hosting servers."},
    {"Facebook Page",
     "Meet players, post and view screenshots, see upcoming unreleased features or post ideas, questions and more.",
     &Settings::socialLink},
    {"Youtube", "Developers youtube page, see various footage from games, trailers or development videos.",
     &Settings::videoLink},
    {"Tutorial", "Quick tutorial on controls, various game features and crafting.\n(link below)"},
});

constexpr const char* kHelpText =
    "Problem:\nI can only join a few games, mainly the filtered games, but not the games when the filter is off."
    "\n\nReason:\nSome Wireless Routers have stronger settings, that block you from connecting to other people, or "
    "other people from connecting to you."
    "\n\nSolution:\nAsk an adult or someone who knows about router settings to do this, they must add your phone / "
    "tablets IP address to the DMZ OR add ports 25000 to 25020 to the port forwarding section.";

}  // namespace

void Bonus::onScreenResized() {
  skin->customStyles[kPanelTextStyle].fontSize = static_cast<int>(17 * widthScale());
}

void Bonus::onGui(Gui& gui) {
  gui.setSkin(skin);
  // Two separate tests, so help opened by drawPage is drawn in the same pass.
  if (!showsHelp_) drawPage(gui);
  if (showsHelp_) drawHelp(gui);
}

void Bonus::drawPage(Gui& gui) {
  if (debounced(input().pressed(Button::Right))) selection(sArray.step(true), *buttonSoundAlt);
  if (debounced(input().pressed(Button::Left))) selection(sArray.step(false), *buttonSound);
  headerLine(*this, gui, header);
  if (backButton(*this, gui)) leave("-Menu");
  // section is 0 until a bubble is chosen, and followLink would then index kBubbles[-1].
  if (section > 0 && nextButton(*this, gui)) followLink();
  textPanel(*this, gui, {318, 5, 158, 200}, perkTitle + "\n\n" + perkMain);
  if (const std::optional<int> bubble = sArray.touched(*this, gui)) selection(*bubble, *buttonSound);
}

void Bonus::drawHelp(Gui& gui) {
  const Rect page = rectW(10, 10, 460, 280);
  gui.label(page, "", "GUIPixel2");
  gui.label(rectW(16, 16, 448, 264), kHelpText, "textPEV");
  if (!debounced(gui.button(page, "", "empty") || input().pressed(Button::A))) return;
  showsHelp_ = false;
  bonusOBJ->setActive(true);
  create(buttonSoundBack);
}

void Bonus::selection(int bubble, AudioSource& click) {
  section = bubble;
  click.play();
  sArray.bringForward(section);
  perkTitle = kBubbles[section - 1].title;
  perkMain = kBubbles[section - 1].text;
  // The address comes from the settings, so it cannot sit in the table's constant text.
  if (section == kContactBubble) perkMain += settings().contactAddress;
}

void Bonus::followLink() {
  if (const auto link = kBubbles[section - 1].link) {
    engine().devices().openLink(settings().*link);
  } else if (section == kHelpBubble) {
    buttonSoundAlt->play();
    bonusOBJ->setActive(false);
    showsHelp_ = true;
  } else {
    // Reached by a bubble with neither a link nor the help number, which is the tutorial; another
    // one without a link would also lead there.
    leave("-Tutorial");
  }
}

void Bonus::leave(std::string_view sceneName) {
  create(buttonSoundBack);
  header = "Exiting";
  engine().loadScene(sceneName);
}

}  // namespace zul
