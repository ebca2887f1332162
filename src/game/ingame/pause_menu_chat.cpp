/*
 * Shows the chat screen in place of the HUD. openChat hides the HUD and notes the current colour,
 * drawChat then draws the window, the buttons and the input field on each pass, and closeChat
 * brings the HUD back. The background is a code in the shared state that setChatBG turns into the
 * window's colour.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_element.h"
#include "engine/input/input.h"
#include "game/ingame/chat.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

constexpr std::string_view kChatField = "chat";

struct ChatBackground {
  // As `chatBG` stores it.
  int code;
  float grey;
  float alpha;
  // The code that the button moves on to. The table forms a ring: 128, 64, 1, 2 and back to 128.
  int next;
};
constexpr ChatBackground kChatBackgrounds[] = {
    {128, 0.5f, 0.5f, 64}, {64, 0.5f, 0.25f, 1}, {1, 0.25f, 0.5f, 2}, {2, 0.25f, 0.25f, 128}};

const ChatBackground& chatBackground(int code) {
  const ChatBackground* found = std::ranges::find(kChatBackgrounds, code, &ChatBackground::code);
  // An unlisted code counts as the first row, 128, and setChatBG then stores that back.
  return found == std::end(kChatBackgrounds) ? kChatBackgrounds[0] : *found;
}

}  // namespace

void pauseMenu::setChatBG() {
  const ChatBackground& background = chatBackground(staticV().chatBG);
  staticV().chatBG = background.code;
  chat->chatWindow->colour = Colour(Vec3(background.grey), background.alpha);
}

void pauseMenu::openChat(Gui& gui) {
  playHubSound();
  chat->openChatWindow();
  gui.focus(kChatField);
  showHud(false);
  // closeChat compares with this, so it must be taken before drawChat can change the colour.
  tempColour = chat->colour;
  save->save(SaveGroup::Progress);
}

void pauseMenu::closeChat() {
  create(buttonSoundBack);
  showHud(true);
  chat->CloseChatWindow();
  // The peers hear of the colour once, on closing. Cycling round to the starting colour sends
  // nothing.
  if (chat->colour != tempColour) playerScript->identity().call("colourSetup", To::Others, chat->colour);
  save->save(SaveGroup::LookAndSettings);
}

void pauseMenu::drawChat(Gui& gui) {
  // While the field has the focus, Escape is typed and presses no button.
  const bool escaped = input().typed().find(static_cast<char>(Key::Escape)) != std::string::npos;
  if (pressed(gui.button(rectW(435, 0, 55, 55), "X", "close_button"), Button::B) || escaped) return closeChat();
  if (pressed(gui.button(rectR(45, 88, 45, 35), "", "scroll"), Button::X)) {
    create(buttonSoundBack);
    staticV().chatBG = chatBackground(staticV().chatBG).next;
    setChatBG();
  }
  if (pressed(gui.button(rectR(42, 148, 40, 40), "", "colour"), Button::Y)) {
    create(buttonSoundBack);
    chat->changeColour();
    questCompleted("Change chat and name colour.");
  }

  const Rect window = rectW(5, 10, 420, 235);
  gui.window(window, "empty", [&] { chat->GlobalChatWindow(gui, {window.width, window.height}); });
  gui.box(rectW(5, 280, 340, 5), "", "dottedline");

  // Enter is taken even when it sends nothing, so that the field keeps the focus.
  const bool entered = gui.takeEnter() || input().take(Button::A);
  if (chat->canSend() && (entered || gui.button(rectR(55, 244, 55, 40), "", "arrowR"))) chat->enter();

  // The buttons above use the skin that onGui set. It sets that again on its next pass, so nothing
  // is restored here.
  gui.setSkin(skinChat);
  gui.label(rectR(39, 148, 35, 40), "123\nABC", chat->colour);
  gui.label(rectR(39, 88, 35, 35), "Chat\nBG", chat->colour);
  gui.textField(kChatField, rectW(10, 245, 380, 40), chat->inputField, Chat::charLimit, chat->colour);
}

}  // namespace zul
