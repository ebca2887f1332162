#include "engine/platform/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "render/stage.h"
#include "support/match.h"

namespace zul {
namespace {

// A hosted match, drawn into memory only when it is photographed.
struct MatchView : testing::Test {
  static constexpr glm::ivec2 kScreen{320, 180};

  MatchView() {
    window->setSkipping(true);
    startHosting(game);
    enterMatch(game);
    clearSea(game);
  }

  Image shoot() {
    window->setSkipping(false);
    world.step();
    window->setSkipping(true);
    return window->capture();
  }

  // Where a point of the world shows, in pixels from the upper left corner.
  glm::ivec2 pixelOf(Vec3 point) {
    const Vec4 clip =
        hubOf(game).cameraObj->get<Camera>()->worldToScreen(static_cast<float>(kScreen.x) / kScreen.y) * Vec4(point, 1);
    const Vec2 screen = Vec2(clip) / clip.w;
    return {roundToInt((screen.x + 1) / 2 * kScreen.x), roundToInt((1 - screen.y) / 2 * kScreen.y)};
  }

  // Of the pixels round that one.
  static float brightnessRound(const Image& image, glm::ivec2 centre) {
    constexpr int kReach = 2;
    float sum = 0;
    for (int y = -kReach; y <= kReach; ++y) {
      for (int x = -kReach; x <= kReach; ++x) sum += brightness(image.at(centre.x + x, centre.y + y));
    }
    return sum / ((2 * kReach + 1) * (2 * kReach + 1));
  }

  std::shared_ptr<Window> window = std::make_shared<Window>(WindowOptions{.size = kScreen, .offscreen = true});
  TestWorld world;
  TestGame& game = world.addGame(shownIn(window));
};

// From the height of arrival too, where straight below lies under the inventory panel, the mark shows: it leans ahead
// into the floor between the creature and the panel.
TEST_F(MatchView, OnesOwnCreatureMarksTheFloorBelowItWithNoProgramOfItsOwn) {
  struct Case {
    const char* name;
    float height;
    int camera;
    // At most this share of the bare floor's brightness where the mark lies; it is fainter further down.
    float shade;
  };
  constexpr Case kCases[] = {{"low, far out", 0, 0, 0.7f},
                             {"arriving, far out", 2, 0, 0.85f},
                             {"arriving, the void", 2, 2, 0.85f},
                             {"high, far out", 4, 0, 0.92f}};
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    game.state().cameraDistance = test.camera;
    hubOf(game).setCameraDistance();
    placeCreature(game, {0, test.height, 0});
    // The camera comes round behind the creature.
    world.run(4);
    SceneObject& mark = *creatureOf(game).heightMark;
    const glm::ivec2 below = pixelOf(mark.position());
    ASSERT_TRUE(below.x > 0 && below.x < kScreen.x && below.y > 0 && below.y < kScreen.y);

    mark.setActive(false);
    shoot();
    const float bare = brightnessRound(shoot(), below);
    const int programs = window->stats().shaderPrograms;
    mark.setActive(true);
    const float marked = brightnessRound(shoot(), below);
    EXPECT_EQ(window->stats().shaderPrograms, programs);
    EXPECT_LT(marked, bare * test.shade) << "it is " << marked << " where the bare floor is " << bare;
  }
}

}  // namespace
}  // namespace zul
