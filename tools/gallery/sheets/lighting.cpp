/*
 * Renders a sea floor strewn with toys at each quality level, then once more in the dark. The
 * stage is built once and the camera stays put, so the pictures differ by their graphics settings
 * alone. Night comes last because it overwrites the background, fog and ambient light without
 * restoring them; it keeps the last quality level of the loop.
 */
#include "content/models/kit/model.h"
#include "engine/core/text.h"
#include "engine/render/lights.h"
#include "engine/render/particles.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail.h"
#include "gallery/contact_sheet.h"

namespace zul {
namespace {

Shape toy() {
  return {ball({0.45f, 0.55f, 0.8f}, 20), eye(0.2f).face({1, 0.2f, 1}).move({0.24f, 0.18f, 0.48f}).mirror(),
          cone(0.4f, 0.7f).turnX(90).move({0, 0, -1.2f})};
}

void addSeaFloor(SceneObject& stage) {
  Assets& assets = stage.engine().assets();
  const Texture* sand = paintedTexture(assets, "sample sand", 128, [](Vec2 uv) {
    // Four whole waves across u and two down v, so the pattern joins at the edges when the texture
    // repeats. At v = 0 the sine is 1 at u = 1/16, which gives the darker colour, and 0 at u = 0,
    // which gives the lighter.
    return Ink(std::sin(uv.x * 8 * kPi + std::sin(uv.y * 4 * kPi)) > 0.6f ? 0xE4C98AU : 0xF4DFA5U);
  });
  const Material floor{.name = "sample floor", .texture = sand, .gloss = 0, .rim = 0};
  addModel(
      stage.addChild("Floor", {0, -2, 0}), "sample floor",
      [] {
        return box({300, 1, 300}).projectUv(6);
      },
      sharedMaterial(assets, floor))
      .castsShadow = false;
}

void addToys(SceneObject& stage) {
  const std::array colours{0xFF8A3DU, 0xFF5E6CU, 0x8E6BE8U, 0x2FBF71U, 0xFFC93CU};
  // The fixed seed keeps the layout the same from run to run; the braces below also draw x before
  // the height, in a set order.
  Random random(3);
  for (int i = 0; i < 150; ++i) {
    // The field widens with distance: toy 0 stands at z = 0 within 3 to either side, toy 149 at z
    // = 74.5 within 77.5.
    const float spread = 3 + static_cast<float>(i) / 2;
    SceneObject& object = stage.addChild("Toy", {random.real(-spread, spread), random.real(-0.5f, 3), spread - 3});
    object.setRotation(fromEuler({0, random.real(90, 270), 0}));
    const Material* skin =
        sharedMaterial(stage.engine().assets(), {.name = "sample " + toText(i % 5), .colour = rgb(colours[i % 5])});
    addModel(object, "sample toy", toy, skin);
    // Labels go to the nearest 30 toys, up to z = 14.5.
    if (i >= 30) continue;
    auto& label = stage.addChild("Label", object.localPosition() + kUp).add<TextMesh>();
    label.text = "Swimmer " + toText(i);
    label.material = skin;
  }
}

}  // namespace

namespace sheets {

// One view at every quality level, by day and by night.
void lighting() {
  ContactSheet sheet("lighting", 2, {800, 450});
  Studio& studio = sheet.studio;
  studio.stage([](SceneObject& stage) {
    addSeaFloor(stage);
    addToys(stage);
  });
  studio.look({0, 3, -5}, {0, 1, 3});
  studio.engine.scene().find<Sun>("Sun")->shadows = true;
  studio.engine.scene().find("Sun")->setRotation(fromEuler({60, 30, 0}));
  Graphics& graphics = studio.engine.graphics();
  graphics.fogDensity = 0.02f;
  for (int level = 0; level < Graphics::kQualityLevels; ++level) {
    graphics.qualityLevel = level;
    sheet.add("Level " + toText(level), studio.shoot());
  }
  // Fog and background share one colour, so far toys fade into the background instead of standing
  // out against it.
  studio.camera->background = graphics.fogColour = rgb(0);
  graphics.ambientLight = {0.2f, 0.25f, 0.35f, 1};
  sheet.add("Night", studio.shoot());
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
