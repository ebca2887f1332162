#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "end_to_end/child_program.h"
#include "engine/render/image.h"

namespace zul {

// One player's computer: a virtual X display, which the built `zul` fills, and a data folder. The game is only ever
// reached through the keyboard and the screen.
class Desktop {
 public:
  // Starts the game on the profile in `dataFolder`.
  explicit Desktop(std::filesystem::path dataFolder);
  ~Desktop();

  // By their X names, one after the other.
  void press(const std::vector<std::string>& keys) const;
  Image screenshot() const;
  ChildProgram& game() { return *game_; }

 private:
  // Its first line of output.
  std::string xdotool(std::vector<std::string> words) const;

  std::filesystem::path folder_;
  ChildProgram server_;
  // As a setting of the environment.
  std::string display_;
  std::optional<ChildProgram> game_;
};

}  // namespace zul
