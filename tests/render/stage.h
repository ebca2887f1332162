/*
 * Gives render tests a small game that draws off the screen, with helpers to fill its scene and
 * judge the colours that come out. A test adds objects with materials that the fixture owns,
 * shoots an image, then looks up pixels by screen position or counts those that pass a check.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/models/kit/model.h"
#include "engine/platform/offscreen.h"
#include "engine/render/camera.h"

namespace zul {

inline const Colour kBlack{0, 0, 0, 1};
inline const Colour kWhite{1, 1, 1, 1};
inline const Colour kRed{1, 0, 0, 1};
inline const Colour kGreen{0, 1, 0, 1};
inline const Colour kBlue{0, 0, 1, 1};

// A camera at the origin that looks along z with a right-angled view, so a thing at (x, y, z) shows at (x/z, y/z).
struct Stage : testing::Test, OffscreenGame {
  static constexpr int kSide = 128;

  Stage() : OffscreenGame({kSide, kSide}) { camera.fieldOfView = 90; }

  template <class T>
  T& add(Vec3 position = {}) {
    T* component = nullptr;
    engine.scene().build([&] { component = &engine.scene().add("Thing", position).add<T>(); });
    return *component;
  }

  // A deque leaves its elements in place when it grows at the end, so pointers handed out earlier
  // stay valid as more materials are kept.
  Material* keep(const Material& material) { return &materials.emplace_back(material); }
  Material* unlit(Colour colour, Blend blend = Blend::Opaque) {
    return keep({.colour = colour, .blend = blend, .glow = 1});
  }

  MeshRenderer& addMesh(const Mesh* mesh, Vec3 position, const Material* material, Vec3 scale = Vec3(1)) {
    auto& renderer = add<MeshRenderer>(position);
    renderer.mesh = mesh;
    renderer.setMaterial(material);
    renderer.object().setLocalScale(scale);
    return renderer;
  }
  MeshRenderer& addBox(Vec3 position, const Material* material, Vec3 size = Vec3(1)) {
    return addMesh(modelMesh(engine.assets(), "box", [] { return box(Vec3(1)); }), position, material, size);
  }

  // The screen runs from -1 to 1, y up.
  static Colour at(const Image& image, float x, float y) {
    // The middle (0, 0) is pixel (64, 64) and (-1, 1) is pixel (0, 0). An x of 1 or a y of -1
    // gives 128, one past the last pixel.
    return image.at(static_cast<int>((x + 1) * kSide / 2), static_cast<int>((1 - y) * kSide / 2));
  }
  Colour seen(float x = 0, float y = 0) { return at(shoot(), x, y); }

  std::deque<Material> materials;
  // This adds to the scene while the fixture is being constructed, which works because the engine
  // belongs to a base and is built first.
  Camera& camera = add<Camera>();
  Graphics& graphics = engine.graphics();
};

inline testing::AssertionResult looksLike(Colour actual, Colour expected) {
  // Alpha is left out. The limit is for the three channels together: 0.03 off in two of them makes
  // 0.042 and fails.
  if (glm::distance(Vec3(actual), Vec3(expected)) < 0.04f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << actual.r << ", " << actual.g << ", " << actual.b;
}

template <class Test>
int countPixels(const Image& image, const Test& test) {
  int count = 0;
  for (int i = 0; i < image.width * image.height; ++i) count += test(image.at(i % image.width, i / image.width));
  return count;
}

}  // namespace zul
