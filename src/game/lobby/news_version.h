#pragma once

#include <string>

#include "game/common/game_script.h"
#include "game/common/timed_flag.h"

namespace zul {

class SaveAndLoad;
class VCSIP;
struct Skin;

// The screen between the menu and the lobby: the news, the terms, and then the result of the web check.
class NewsVersion : public GameScript {
 public:
  enum class State { None, Banned, Error, Retry, Ok, Newer, Update, Offline };

  Ref<VCSIP> vcsip;
  Ref<SaveAndLoad> save;
  Skin* skin = nullptr;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundAlt = nullptr;
  const Template* buttonSoundBack = nullptr;

  std::string news = "Remember to\nrate and review!\n\nThanks for playing!\n\n^_^";
  State state = State::None;

  void onFirstFrame() override;
  void onGui(Gui& gui) override;

 private:
  Routine opening();
  Routine retrying() { return holdFlag(&retryWait, false, 5); }
  bool banned() const;
  std::string status() const;
  void termsPage(Gui& gui);
  void checkPage(Gui& gui);
  void evaluate();

  std::string header = "News and Terms";
  // The screen has been up for long enough to go on.
  bool waitMin = false;
  bool retryWait = true;
};

}  // namespace zul
