/*
 * Tests how pictures are scaled down, first by calling shrunk on small rows and a column, then on
 * the screen. The screen test draws one striped texture through the same ScreenPicture at a
 * quarter of its size and then whole, so the second frame has to cope with whatever the first one
 * left behind.
 */
#include "engine/gui/screen_element.h"
#include "render/stage.h"

namespace zul {
namespace {

std::vector<int> redsOf(const Image& image) {
  std::vector<int> reds;
  // Each pixel takes four bytes with red first, so a step of four picks out the reds.
  for (size_t i = 0; i < image.bytes.size(); i += 4) reds.push_back(image.bytes[i]);
  return reds;
}

TEST(Image, ShrinkingAveragesWhatEachPixelCovers) {
  const struct {
    std::vector<int> reds;
    int width;
    // In the split case each new pixel covers 1.5 old ones: (0 + 45) / 1.5 = 30 and (45 + 180) /
    // 1.5 = 150.
    std::vector<int> expected;
  } cases[] = {
      {{0, 0, 200, 200}, 2, {0, 200}},
      // The middle pixel is split between the two.
      {{0, 90, 180}, 2, {30, 150}},
      {{10, 20, 30, 40, 50}, 1, {30}},
      {{7, 8, 9}, 3, {7, 8, 9}},
  };
  for (const auto& [reds, width, expected] : cases) {
    Image row(static_cast<int>(reds.size()), 1);
    for (size_t i = 0; i < reds.size(); ++i) row.bytes[4 * i] = static_cast<std::uint8_t>(reds[i]);
    EXPECT_EQ(redsOf(shrunk(row, width, 1)), expected);
  }

  // Down a column as across a row, and every channel alike.
  Image column(1, 4);
  for (int y = 0; y < 4; ++y) column.set(0, y, Colour(y < 2 ? 0.0f : 1.0f));
  const Image two = shrunk(column, 1, 2);
  EXPECT_EQ(two.at(0, 0), Colour(0));
  EXPECT_EQ(two.at(0, 1), Colour(1));
}

struct FlatPictures : Stage {
  ScreenPicture& show(const Texture& texture, float side) {
    ScreenPicture* shown = nullptr;
    engine.scene().build([&] { shown = &engine.scene().add("Picture").add<ScreenPicture>(&texture); });
    shown->rect = {0, 0, side, side};
    return *shown;
  }
};

// The picture goes to the card small at first, and must not stay that way.
TEST_F(FlatPictures, APictureFirstShownSmallIsSharpWhenShownWhole) {
  const Texture stripes([] {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) image.set(x, y, x % 2 ? kWhite : kBlack);
    }
    return image;
  });
  ScreenPicture& picture = show(stripes, kSide / 4.0f);
  const Image small = shoot();
  // The picture fills the left 32 columns of the lowest 32 rows, and rows count downwards, so its
  // middle is at (16, 112). Four stripes share each pixel there, two black and two white.
  const Colour grey = small.at(kSide / 8, kSide - kSide / 8);
  EXPECT_NEAR(grey.r, 0.5f, 0.1f);

  picture.rect = {0, 0, kSide, kSide};
  const Image whole = shoot();
  int sharp = 0;
  for (int x = 0; x < kSide; ++x) {
    const float red = whole.at(x, kSide / 2).r;
    sharp += red < 0.1f || red > 0.9f;
  }
  EXPECT_GT(sharp, kSide * 9 / 10);
}

}  // namespace
}  // namespace zul
