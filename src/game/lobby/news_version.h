#pragma once

#include <string>

#include "game/common/game_script.h"

namespace zul {

class AudioSource;
class SaveAndLoad;
class VCSIP;
struct Skin;

// The screen between the menu and the lobby: the news, the terms, and then the result of the web check.
class NewsVersion : public GameScript {
 public:
  enum class State { None, Banned, Error, Retry, Ok, Newer, Update, Offline };

  Ref<VCSIP> vcsip;
  Ref<SaveAndLoad> save;

  std::string news = "Remember to\nrate and review!\n\nThanks for playing!\n\n^_^";
};

}  // namespace zul
