#pragma once

#include <array>
#include <string>

#include "game/common/game_script.h"

namespace zul {

struct Skin;

// The parental gate: says what the game contains, and lets on whoever can add two large numbers.
class PGL : public GameScript {
 public:
  PGL() : GameScript(0.3f) {}

  Skin* skin = nullptr;
  // Of the answers.
  Skin* skinH = nullptr;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundBack = nullptr;

  int sum1 = 0;
  int sum2 = 0;
  int answer = 0;
  std::array<int, 4> answers{};
  // Empty while the question is open.
  std::string reply;
  int timeOut = kLockSeconds;

  void onFirstFrame() override;
  void onScreenResized() override;
  void onFrame() override;
  void onGui(Gui& gui) override;

 private:
  static constexpr int kLockSeconds = 10;

  void generateSum();
  void reset();
  void drawAnswers(Gui& gui);
  Routine Correct();
  Routine Wrong();
};

}  // namespace zul
