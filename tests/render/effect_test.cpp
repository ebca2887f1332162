/*
 * Draws trails, particles, labels and screen pictures into a small image and judges them by single
 * pixels, pixel counts and the renderer's statistics. A test adds components to the stage, lets
 * time run or changes their objects, then takes a picture. Points are given from -1 to 1 across
 * the screen with y up, and something at x and depth z shows at x / z.
 */
#include "engine/gui/font.h"
#include "engine/gui/screen_element.h"
#include "engine/render/particles.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail.h"
#include "render/stage.h"

namespace zul {
namespace {

using Effects = Stage;

// Tolerant of blended edges, yet a trail or particle that has faded below half no longer counts.
bool isRed(Colour pixel) {
  return pixel.r > 0.5f && pixel.g < 0.3f;
}

TEST_F(Effects, ATrailStaysBehindItsObjectFadesAndIgnoresJumps) {
  auto& trail = add<Trail>({-3, 0, 4});
  trail.material = unlit(kRed);
  for (int step = 0; step <= 12; ++step) {
    // Thirteen pictures from x = -3 to 0. At depth 4 the point -0.4 is x = -1.6, which the object
    // has passed, and 0.4 is x = 1.6, which it never reaches.
    trail.object().setPosition({-3 + step * 0.25f, 0, 4});
    shoot();
  }
  EXPECT_TRUE(isRed(seen(-0.4f, 0)));
  EXPECT_FALSE(isRed(seen(0.4f, 0)));
  run(trail.time);
  EXPECT_TRUE(looksLike(seen(-0.4f, 0), kBlack));
  // A ribbon drawn from 0 to 20 would cross x = 1.6, so black there shows that the jump left none.
  trail.object().setPosition({20, 0, 4});
  shoot();
  EXPECT_TRUE(looksLike(seen(0.4f, 0), kBlack));
}

TEST_F(Effects, ABurstFliesDiesAndComesAgainOnActivation) {
  auto& particles = add<Particles>({0, 0, 4});
  particles.style = {
      .material = unlit(kRed), .burst = 3, .life = 2, .velocity = {0, 2, 0}, .size = 1, .endSize = 1, .variety = 0};
  EXPECT_TRUE(isRed(seen()));
  run(1);
  // A speed of 2 for one second gives y = 2, which at depth 4 shows at 0.5. After the second
  // second the life of 2 is used up.
  EXPECT_TRUE(isRed(seen(0, 0.5f)));
  run(1);
  EXPECT_EQ(countPixels(shoot(), isRed), 0);
  particles.object().setActive(false);
  particles.object().setActive(true);
  EXPECT_TRUE(isRed(seen()));
}

TEST_F(Effects, DrawingParticlesLeavesTheGamesRandomNumbersAlone) {
  add<Particles>({0, 0, 4}).style = {.material = unlit(kRed), .burst = 5, .rate = 100, .scatter = 1};
  // A copy taken before the picture: if drawing took even one number from the engine's generator,
  // the two would differ at the next.
  Random untouched = engine.random();
  shoot();
  EXPECT_EQ(engine.random().next(), untouched.next());
}

// Overlapping effects are drawn in the scene's order, not in an order that depends on where their textures happen to
// lie in memory, so that one scene looks the same on every run.
TEST_F(Effects, OverlappingEffectsOfDifferentTexturesAreDrawnInTheScenesOrder) {
  const auto white = [] {
    Image image(1, 1);
    image.set(0, 0, kWhite);
    return image;
  };
  // Elements of an array lie in rising order in memory, so choosing the index chooses which effect
  // has the lower address. In the first pass red gets index 0 and green 1, in the second the
  // reverse; green, added later, must cover red both times.
  const std::array<Texture, 2> textures{Texture(white), Texture(white)};
  for (const bool lowerFirst : {true, false}) {
    SCOPED_TRACE(lowerFirst ? "the first effect's texture lies lower in memory" : "it lies higher");
    std::vector<Particles*> bursts;
    for (const Colour& colour : {kRed, kGreen}) {
      Material material{.colour = colour,
                        .texture = &textures[(bursts.size() == 0) == lowerFirst ? 0 : 1],
                        .blend = Blend::Transparent,
                        .glow = 1};
      bursts.push_back(&add<Particles>({0, 0, 4}));
      bursts.back()->style = {
          .material = keep(material), .burst = 1, .life = 10, .size = 1, .endSize = 1, .variety = 0};
    }
    EXPECT_TRUE(looksLike(seen(), kGreen));
    for (Particles* burst : bursts) burst->object().destroy();
    shoot();
  }
}

TEST_F(Effects, ALabelReadsLeftToRightInItsMaterialsColourFromEitherSide) {
  auto& label = add<TextMesh>();
  label.text = "MM . .";
  label.material = unlit(kRed);
  label.lineHeight = 2.5f;
  // Bit 0 mirrors the camera and bit 1 turns the label round, which covers all four combinations.
  // The text has its heavy letters in front, so if it read backwards, most red pixels would be on
  // the right and the sum negative.
  for (int turns = 0; turns < 4; ++turns) {
    camera.mirrored = turns & 1;
    label.object().setPose({{0, 0, 4}, fromEuler({0, turns & 2 ? 180 : 0, 0})});
    const Image image = shoot();
    int leftOverRight = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
      if (isRed(image.at(i % kSide, i / kSide))) leftOverRight += i % kSide < kSide / 2 ? 1 : -1;
    }
    EXPECT_GT(leftOverRight, 50) << turns;
  }
}

TEST_F(Effects, ALabelLooksTheSameOnceTheGlyphsHaveOutgrownTheirTexture) {
  auto& label = add<TextMesh>({0, 0, 4});
  label.text = "MM . .";
  label.material = unlit(kRed);
  label.lineHeight = 2.5f;
  const int before = countPixels(shoot(), isRed);
  Font& font = *engine.devices().font;
  const int rows = font.atlas().usedRows;
  // Each size adds 26 new glyphs, until far more rows are in use than when the label was first
  // drawn. The label itself is not touched, so it must follow the glyphs by itself.
  for (int size = 30; font.atlas().usedRows < 4 * rows + 300; ++size) {
    for (char32_t letter = 'A'; letter <= 'Z'; ++letter) font.glyph(letter, size, 0);
  }
  // Without this, a label that never showed would pass with 0 equal to 0.
  EXPECT_GT(before, 100);
  EXPECT_EQ(countPixels(shoot(), isRed), before);
}

struct Layers : Stage {
  void addPicture(const Rect& rect, Colour colour, bool backdrop) {
    auto& element = add<ScreenPicture>();
    element.picture = &white;
    element.rect = rect;
    // Pictures show at twice their colour, since the tests find the full kBlue and kGreen on the
    // screen after this halving.
    element.colour = colour / 2.0f;
    element.backdrop = backdrop;
  }

  const Texture white{[] { return paintImage(1, 1, [](Vec2) { return kWhite; }); }};
};

TEST_F(Layers, TheSceneLiesBetweenTheBackdropAndTheGuiAtEveryQualityLevel) {
  addPicture({0, 0, kSide, kSide}, kBlue, true);
  addBox({0, 0, 2}, unlit(kRed));
  // Rectangles start at the lower left corner, so this covers the quarter that holds (-0.1, -0.1)
  // and leaves the box bare at (0.1, 0.1).
  addPicture({0, 0, kSide / 2, kSide / 2}, kGreen, false);
  for (graphics.qualityLevel = 0; graphics.qualityLevel < Graphics::kQualityLevels; ++graphics.qualityLevel) {
    const Image image = shoot();
    EXPECT_TRUE(looksLike(at(image, 0.8f, 0.8f), kBlue));
    EXPECT_TRUE(looksLike(at(image, 0.1f, 0.1f), kRed));
    EXPECT_TRUE(looksLike(at(image, -0.1f, -0.1f), kGreen));
  }
}

TEST_F(Layers, QualityLevelsChangeEdgesAndParticlesButNeverBlurTheGui) {
  // Turned by 20 degrees, the box has edges that cut through pixels, which is where smoothing
  // shows.
  addBox({0, 0, 2}, unlit(kRed)).object().setRotation(fromEuler({0, 0, 20}));
  addPicture({3, 3, 11, 11}, kGreen, false);
  add<Particles>({0, 0, 9}).style = {.material = unlit(kBlue), .rate = 200};
  std::vector<int> blendedEdges;
  std::vector<int> triangles;
  for (graphics.qualityLevel = 0; graphics.qualityLevel < Graphics::kQualityLevels; ++graphics.qualityLevel) {
    // Gives the particles time to build up, so that their number tells in the triangle count.
    run(2);
    const Image image = shoot();
    // Only the picture has any green, so its 11 by 11 pixels must be matched exactly; blurring
    // would spread green to its neighbours.
    EXPECT_EQ(countPixels(image, [](Colour pixel) { return pixel.g > 0; }), 11 * 11);
    blendedEdges.push_back(countPixels(image, [](Colour pixel) { return pixel.r > 0.1f && pixel.r < 0.9f; }));
    triangles.push_back(window->stats().triangles);
  }
  EXPECT_GT(blendedEdges[0], blendedEdges[2]);
  EXPECT_EQ(blendedEdges[1], 0);
  EXPECT_GT(blendedEdges[2], 50);
  // With less_equal as the order, equal neighbours count as unsorted, so the triangles must
  // strictly rise from level to level: 10, 10, 12 would fail.
  EXPECT_TRUE(std::ranges::is_sorted(triangles, std::less_equal()));
}

}  // namespace
}  // namespace zul
