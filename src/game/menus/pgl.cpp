/*
 * Asks an addition question and loads the start-up scene once it is answered correctly. The reply
 * text doubles as the state: while it is empty the four answers are drawn and can be pressed, and
 * the Correct and Wrong routines lock them by filling it. After a wrong answer the routine counts
 * the lock down, and reset then opens a new question.
 */
#include "game/menus/pgl.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/common/key_map.h"

namespace zul {
namespace {

constexpr const char* kNotice =
    "Please get permission from a parent or guardian, as this game contains:\n - In-game chat (censored and monitored)."
    "\n - Adverts that may link or show other games.\n - Links to webpages, such as the Developers child safe website."
    "\n\n(There are no in-app purchases and no personal information is stored.\nCheating or bad language attempts, may "
    "result in ban or mute)";
constexpr const char* kQuestion = " To continue, what is the answer?\n ";
// Also compared with the reply to decide whether the countdown is shown, as in "Wrong! (7s)".
constexpr const char* kWrong = "Wrong!";

// The letter is both the pad's button and the keyboard's key, and no other key answers.
constexpr auto kAnswerButtons = std::to_array<std::pair<Button, const char*>>(
    {{Button::A, "A"}, {Button::B, "B"}, {Button::X, "X"}, {Button::Y, "Y"}});

}  // namespace

void PGL::onFirstFrame() {
  input().setKeyMode(KeyMode::Letters);
  onScreenResized();
  generateSum();
}

void PGL::onScreenResized() {
  skin->label.fontSize = fontSize(25);
  skinH->button.fontSize = fontSize(20);
  skin->customStyles[8].fontSize = fontSize(16);
}

// Left and Right only make a sound here; they select no answer.
void PGL::onFrame() {
  if (input().pressed(Button::Right) || input().pressed(Button::Left)) create(buttonSound);
}

// The sum cannot pass 998, so it lies among the sizes of the random offers and does not stand out.
// For 120 + 305, one of the four slots is overwritten with 425.
void PGL::generateSum() {
  sum1 = random().integer(0, 499);
  sum2 = random().integer(0, 499);
  answer = sum1 + sum2;
  for (int& offered : answers) offered = random().integer(0, 999);
  // This must follow the loop, which would otherwise write over the right answer.
  random().pick(answers) = answer;
}

void PGL::reset() {
  timeOut = kLockSeconds;
  reply.clear();
  generateSum();
}

void PGL::onGui(Gui& gui) {
  gui.setSkin(skin);
  if (!reply.empty()) {
    gui.label(rectW(120, 220, 240, 45), reply == kWrong ? reply + " (" + toText(timeOut) + "s)" : reply);
  }
  gui.label({5, 5, 470 * widthScale(), 210 * heightScale()}, "");
  gui.box(rectR(68, 35, 50, 50), "", "kids");
  gui.label(rectW(16, 15, 442, 124), kNotice, "textPEV");
  gui.label(rectW(16, 148, 442, 54), kQuestion + toText(sum1) + " + " + toText(sum2) + " = ?", "question");
  if (reply.empty()) drawAnswers(gui);
}

void PGL::drawAnswers(Gui& gui) {
  gui.setSkin(skinH);
  for (size_t i = 0; i < answers.size(); ++i) {
    const auto& [padButton, letter] = kAnswerButtons[i];
    const float x = 130 * static_cast<float>(i);
    const bool touched = gui.button(rectW(x, 220, 90, 45), toText(answers[i]));
    // Drawn as a key while the keyboard or the mouse is in use, and as the pad's button otherwise.
    gui.label(rectIcon(x + 45, 257, 22), letter, input().atKeyboard() ? "key" : "");
    // The number is compared and not the slot, so a random offer that happens to equal the sum
    // counts as correct too.
    if (debounced(touched || input().pressed(padButton))) start(answers[i] == answer ? Correct() : Wrong());
  }
}

// The reply is never cleared on this path, so no further answer can be given during the 3 seconds
// before the scene loads.
Routine PGL::Correct() {
  create(buttonSound);
  reply = "Correct!";
  co_await seconds(3);
  engine().loadScene("-Startup");
}

Routine PGL::Wrong() {
  create(buttonSoundBack);
  reply = kWrong;
  for (; timeOut > 0; --timeOut) co_await seconds(1);
  // Only now, with the count at 0, may the reply be cleared, since that reopens the question. The
  // numbers are drawn afresh, so ruling out the offer just tried gains nothing.
  reset();
}

}  // namespace zul
