/*
 * Gives a match hub its chat and its log book. Both get a reference back to the hub, and the hub
 * stores a reference to each. The chat takes its store and skin from the hub, so these must be set
 * beforehand. What the player opens later, such as the chat window and the book, starts hidden.
 */
#include "content/scenes/match_interface.h"

#include "content/scenes/book_art.h"
#include "content/scenes/word_censor.h"
#include "content/skins/screen_art.h"
#include "content/sounds/sounds.h"
#include "engine/engine.h"
#include "game/ingame/captains_log.h"
#include "game/ingame/chat.h"
#include "game/ingame/display_scripts.h"
#include "game/ingame/pause_menu.h"

namespace zul {
namespace {

// In front of the HUD's pictures.
constexpr float kChatDepth = 10;

// In the lower left corner, which the round stick leaves free.
SceneObject& addFrameCounter(Scene& scene) {
  SceneObject& counter = scene.add("FPS", {0.005f, 0.005f, kChatDepth});
  auto& text = counter.add<ScreenText>();
  text.fontSize = 12;
  text.alignment = {0, 1};
  counter.add<guiTextureFontFix>().justHeight = guiTextureFontFix::Mode::FontSize;
  counter.add<FPS>();
  // The counter starts hidden, and the chat holds the reference to it.
  counter.setActive(false);
  return counter;
}

Chat& addChat(Scene& scene, pauseMenu& hub) {
  SceneObject& object = scene.add("Chat");
  object.add<Identity>(Identity::Kind::InScene);
  object.add<AudioSource>();
  auto& chat = object.add<Chat>();
  chat.PauseMenu = hub;
  // Takes the hub's store instead of adding a second one.
  chat.save = hub.save;
  chat.censor = addCensor(scene);
  chat.fps = addFrameCounter(scene);
  chat.sendSound = sound(scene.engine().assets(), "sendSound");
  chat.receivedSound = sound(scene.engine().assets(), "receivedSound");
  chat.skinChat = hub.skinChat;
  // It reaches down behind the text field.
  chat.chatWindow = addPicture(object, "hud/chat_window", {1, 6, 428, 288}, Fit::Stretch, kChatDepth);
  // Only the picture is switched off; the chat's object stays active.
  chat.chatWindow->setEnabled(false);
  return chat;
}

SceneObject& addLogBook(Scene& scene, pauseMenu& hub) {
  SceneObject& object = scene.add("CaptainsLog");
  auto& log = object.add<CaptainsLog>();
  log.PauseMenu = hub;
  log.book = addRecipeBook(object);
  // The book's pictures are children of this object, so this one call hides them all.
  object.setActive(false);
  return object;
}

}  // namespace

void addMatchInterface(Scene& scene, pauseMenu& hub) {
  hub.chat = addChat(scene, hub);
  hub.logObj = addLogBook(scene, hub);
}

}  // namespace zul
