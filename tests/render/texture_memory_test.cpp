#include "engine/render/image.h"
#include "render/stage.h"

namespace zul {
namespace {

using TextureMemory = Stage;

// A scene's pictures from files and its tiled patterns are made again in each scene, while painted and downloaded
// textures stay on the card for good. Only what stays may add up over many changes of scene, so it is counted apart.
TEST_F(TextureMemory, WhatOutlastsAChangeOfSceneIsCountedApart) {
  const auto plain = [](Colour colour) { return [=] { return paintImage(8, 8, [=](Vec2) { return colour; }); }; };
  const Texture painted(plain(kRed));
  const Texture tiled(plain(kGreen), kTiled);
  Texture downloaded;
  ASSERT_TRUE(downloaded.replace(encodePng(plain(kBlue)())));
  const struct {
    const Texture* texture;
    bool kept;
  } cases[] = {{&painted, true}, {&tiled, false}, {&downloaded, true}, {picture(engine.assets(), "icons/eat"), false}};
  // The plain white of a material without a picture is the renderer's own.
  addBox({-1, 0, 4}, unlit(kWhite), Vec3(0.5f));
  shoot();

  size_t drawnBytes = window->stats().textureBytes;
  size_t keptBytes = 0;
  int kept = 0;
  float x = 0;
  for (const auto& each : cases) {
    Material* material = unlit(kWhite);
    material->texture = each.texture;
    addBox({x += 0.5f, 0, 4}, material, Vec3(0.4f));
    shoot();
    const size_t bytes = window->stats().textureBytes - drawnBytes;
    drawnBytes += bytes;
    EXPECT_GT(bytes, 0u);
    if (!each.kept) continue;
    ++kept;
    keptBytes += bytes;
  }
  EXPECT_EQ(window->stats().keptTextures, kept);
  EXPECT_EQ(window->stats().keptTextureBytes, keptBytes);

  engine.addScene("empty", [](Scene&) {});
  engine.loadScene("empty");
  shoot();
  shoot();
  const FrameStats after = window->stats();
  EXPECT_EQ(after.keptTextures, kept);
  EXPECT_EQ(after.keptTextureBytes, keptBytes);
  // The plain white, a few bytes, is all that stays besides.
  EXPECT_LT(after.textureBytes - after.keptTextureBytes, 16u);
}

}  // namespace
}  // namespace zul
