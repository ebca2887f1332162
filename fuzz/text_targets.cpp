/*
 * Passes the input as text to the part of the news screen that reads the check reply, and to the
 * word censor, and calls `fail` if either lets through text or numbers that the game could not
 * use.
 */
#include "content/scenes/word_censor.h"
#include "engine/core/text.h"
#include "fuzz/choices.h"
#include "fuzz/targets.h"
#include "game/lobby/news_version.h"
#include "game/lobby/vcsip.h"
#include "support/test_world.h"

namespace zul {

void fuzzCheckReply(ByteView input) {
  TestWorld world;
  TestGame& game = world.addGame();
  game.state().readTerms = true;
  // The component that takes the reply is looked up in this scene, so the scene has to be open
  // first.
  game.open("-NewsVersion");
  game.scene().find<NewsVersion>("NewsVersion")->vcsip->applyCheckReply(asText(input));
  world.step();
  if (!isValidText(game.state().news) || !std::isfinite(game.state().remoteVersion)) fail("a bad reply was taken in");
  // The game list goes by the addresses in the reply.
  game.open("-List");
}

void fuzzCensor(ByteView input) {
  Engine engine{Devices{}};
  const Censor* censor = nullptr;
  engine.scene().build([&] { censor = &addCensor(engine.scene()); });
  // A text field holds nothing but valid text.
  const std::string typed = repairedText(asText(input));
  const std::string name = censor->checkWords(typed, Censor::Status::Name);
  // The limit counts characters, not bytes, and is checked for names only.
  if (!isValidText(name) || characterCount(name) > Censor::characterLimit) fail("the censor made the name " + name);
  if (!isValidText(censor->checkWords(typed, Censor::Status::ChatLine))) fail("the censor split a character");
}

}  // namespace zul
