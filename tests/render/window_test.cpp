/*
 * Tests what surrounds the drawing of a scene: replacing a texture's bytes, the arithmetic of
 * window shape and frame pacing, and games or whole processes side by side. The arithmetic is
 * checked on plain numbers without a window. The last test runs the built program through a shell,
 * so that program has to be built beforehand.
 */
#include <sys/wait.h>

#include <tuple>

#include "engine/platform/frame_pacer.h"
#include "render/stage.h"
#include "support/build_folder.h"

namespace zul {
namespace {

TEST(Texture, RefusesBytesThatAreNoSmallPictureAndKeepsWhatItHad) {
  const std::string good = encodePng(paintImage(4, 2, [](Vec2) { return kRed; }));
  Texture texture;
  ASSERT_TRUE(texture.replace(good));
  const std::string otherFormat = "P5 1 1 255 x";
  // Besides nothing and plain text, these are a 1 by 1 greymap, a PNG cut off halfway and a PNG
  // one pixel too wide.
  for (const std::string& bad : {std::string(), std::string("<html>"), otherFormat, good.substr(0, good.size() / 2),
                                 encodePng(Image(Image::kLongestSide + 1, 1))}) {
    EXPECT_FALSE(texture.replace(bad));
  }
  EXPECT_EQ(texture.pixels({}).value_or(Image()).width, 4);
}

TEST(Window, BarsAppearOnlyOutsideTheShapesThatTheLayoutsFit) {
  EXPECT_EQ(letterbox({1280, 720}), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(letterbox({480, 320}), (Rect{0, 0, 480, 320}));
  // At 900 wide the tallest fit is 3:2, so 600 rows are used and 200 are left above and below. The
  // next case stops at 7:3, which is 2100 of 3100 columns with 500 free on either side.
  EXPECT_EQ(letterbox({900, 1000}), (Rect{0, 200, 900, 600}));
  EXPECT_EQ(letterbox({3100, 900}), (Rect{500, 0, 2100, 900}));
}

TEST(Window, OpensAsAskedOrAsLargeAsItsShapeFitsOnTheScreen) {
  // Each row is the wanted size, the screen and the result. On 1366x700 the height decides: 700 *
  // 16 / 9 gives 1244. A screen of 300x200 still gets 480x320, and one of 0x0 leaves the wish as
  // it is.
  const std::tuple<glm::ivec2, glm::ivec2, glm::ivec2> cases[] = {
      {{1280, 720}, {1920, 1080}, {1280, 720}}, {{1280, 720}, {1280, 720}, {1280, 720}},
      {{1280, 720}, {960, 540}, {960, 540}},    {{1280, 720}, {1024, 740}, {1024, 576}},
      {{1280, 720}, {1366, 700}, {1244, 700}},  {{1280, 720}, {300, 200}, {480, 320}},
      {{1280, 720}, {0, 0}, {1280, 720}},
  };
  for (const auto& [wanted, screen, size] : cases) {
    EXPECT_EQ(fitToScreen(wanted, screen), size) << screen.x << "x" << screen.y;
  }
}

TEST(Window, FramesArePacedUnlessTheDisplayDidIt) {
  // One refresh at 50 Hz lasts 0.02, less the 0.005 already spent. The third case has just 0.0005
  // left and does not sleep at all.
  EXPECT_NEAR(sleepAfterFrame(0.005, 1, 50), 0.015, 1e-9);
  EXPECT_NEAR(sleepAfterFrame(0.005, 2, 50), 0.035, 1e-9);
  EXPECT_EQ(sleepAfterFrame(0.0195, 1, 50), 0);
  EXPECT_EQ(sleepAfterFrame(0.005, 0, 50), 0);
}

TEST(Window, TwoGamesInOneProcessEachDrawTheirOwn) {
  OffscreenGame first({16, 16});
  OffscreenGame second({16, 16});
  const auto paint = [](Scene& scene, Colour colour) {
    scene.build([&] { scene.add("Camera").add<Camera>().background = colour; });
  };
  paint(first.engine.scene(), kRed);
  paint(second.engine.scene(), kGreen);
  first.engine.frame(0);
  EXPECT_TRUE(looksLike(second.shoot().at(8, 8), kGreen));
  // The first game is captured after the second has drawn, so a target shared by both would show
  // green here.
  EXPECT_TRUE(looksLike(first.window->capture().at(8, 8), kRed));
}

TEST(Window, WithoutADisplayOrGlEs3TheProgramEndsWithOneClearLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"SDL_VIDEODRIVER=x11", "no display"},
      {"SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 MESA_GLES_VERSION_OVERRIDE=2.0", "OpenGL ES 3"},
  };
  for (const auto& [environment, complaint] : cases) {
    const std::string command = "env -u DISPLAY " + environment + " timeout 60 '" ZUL_BUILD_FOLDER "/zul' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output(4096, '\0');
    // The read ends when the program closes its output or the buffer is full, and the string is
    // cut to what arrived so that no padding is counted or searched.
    output.resize(std::fread(output.data(), 1, output.size(), pipe));
    const int status = pclose(pipe);
    // A program that hangs is stopped by timeout, which then exits with 124 and so fails here too.
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_NE(output.find(complaint), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace zul
