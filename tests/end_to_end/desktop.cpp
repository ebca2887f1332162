#include "end_to_end/desktop.h"

#include <arpa/inet.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "support/build_folder.h"

namespace zul {
namespace {

// Small, because it is drawn in software.
constexpr int kWidth = 480;
constexpr int kHeight = 320;

}  // namespace

Desktop::Desktop(std::filesystem::path dataFolder)
    : folder_(std::move(dataFolder)),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-nolisten", "unix", "-fbdir", folder_, "-screen",
               "0", std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24"}) {
  const std::string number = server_.readLine();
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = "DISPLAY=:" + number;
  // Looking in vain for a session bus leaks, and the leak checker would blame the game.
  game_.emplace(std::vector<std::string>{display_, "XDG_DATA_HOME=" + folder_.string(), "ALSOFT_DRIVERS=null",
                                         "DBUS_SESSION_BUS_ADDRESS=disabled:", "LP_NUM_THREADS=1",
                                         ZUL_BUILD_FOLDER "/zul"});

  // Until it has drawn something the game may still size its window itself.
  while (screenshot().at(kWidth / 2, kHeight / 2) == rgb(0)) {
    if (!game_->running()) throw std::runtime_error("zul ended before it showed anything");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string window = xdotool({"search", "--onlyvisible", "--name", "^Zul$"});
  // What a window manager would do.
  xdotool({"windowsize", window, std::to_string(kWidth), std::to_string(kHeight), "windowmove", window, "0", "0",
           "windowfocus", window});
}

Desktop::~Desktop() {
  game_.reset();
  server_.askToQuit();
}

std::string Desktop::xdotool(std::vector<std::string> words) const {
  words.insert(words.begin(), {display_, "xdotool"});
  ChildProgram tool(std::move(words));
  std::string line = tool.readLine();
  tool.finish();
  return line;
}

void Desktop::press(const std::vector<std::string>& keys) const {
  std::vector<std::string> words{"key"};
  words.insert(words.end(), keys.begin(), keys.end());
  xdotool(std::move(words));
}

// The server keeps its screen in a file: a header, a table of colours, and then blue, green, red and a spare byte.
Image Desktop::screenshot() const {
  constexpr size_t kHeaderSizeField = 0;
  constexpr size_t kColourCountField = 19;
  constexpr std::streamoff kBytesPerColour = 12;
  std::ifstream file(folder_ / "Xvfb_screen0", std::ios::binary);
  std::array<std::uint32_t, kColourCountField + 1> header{};
  file.read(reinterpret_cast<char*>(header.data()), sizeof header);
  file.seekg(ntohl(header[kHeaderSizeField]) + kBytesPerColour * ntohl(header[kColourCountField]));

  Image image(kWidth, kHeight);
  file.read(reinterpret_cast<char*>(image.bytes.data()), std::ssize(image.bytes));
  if (!file) throw std::runtime_error("the screen cannot be read");
  for (size_t i = 0; i < image.bytes.size(); i += 4) {
    std::swap(image.bytes[i], image.bytes[i + 2]);
    image.bytes[i + 3] = UINT8_MAX;
  }
  return image;
}

}  // namespace zul
