#include <cmath>

#include "content/models/props/parts.h"
#include "content/models/props/shapes.h"

namespace zul {
namespace {

// The height at which small finds hover.
constexpr Vec3 kMiddle{0, 0.85f, 0};

// Half of a ribbed shell, hollow side up, hinged at the origin and opening towards -z.
Shape valve() {
  constexpr int kRibs = 5;
  Shape inside = sheet(2 * kRibs, 2, [](float u, float v) {
    const float rib = std::abs(std::sin(kPi * kRibs * u));
    const Vec2 out = onCircle(lerp(28.0f, 152.0f, u)) * std::sqrt(v) * (0.8f + 0.4f * std::sin(kPi * u) + 0.1f * rib);
    return Vec3(out.x, -std::sin(kPi * v * 0.9f) * std::sin(kPi * u) * 0.26f - rib * v * 0.08f, -out.y);
  });
  if (inside.mesh.vertices[2 * kRibs + 6].normal.y < 0) inside.insideOut();
  return {Shape(inside).paint([](Vec3 point) { return Ink(0xE85AA8U).with(0xFFC4E0U, glm::length(point) - 0.3f); }),
          Shape(inside).insideOut().paint(kViolet)};
}

// A piece of coral is set in a golden cup, as no growing coral is.
Shape potted(const Shape& coral, Ink root, Ink tips) {
  return hovering({graded(coral, root, tips).move({0, 0.35f, 0}),
                   graded(lathe({{0, 0.1f}, {0.28f, 0.16f}, {0.4f, 0.44f}, {0, 0.44f}}, 7), kSun)});
}

}  // namespace

Shape metalProp() {
  const Shape ingot = graded(extrude(symmetric({{0.36f, -0.2f}, {0.26f, 0.2f}}), 1.4f, 0.05f), 0x56708FU, 0xDDEBF7U);
  return hovering({Shape(ingot).move({0.37f, 0.45f, 0}).mirror(), Shape(ingot).turnY(75).move({0, 0.86f, 0})});
}

Shape boneProp() {
  return hovering(bonePiece(1.2f).scale(1.15f).turnZ(55).move(kMiddle));
}

Shape emeraldProp() {
  return hovering(gemPiece(0.7f).turnZ(12).move(kMiddle + kUp * 0.15f));
}

Shape pearlProp() {
  const Shape shell = {valve(), valve().turnZ(180).turnX(72)};
  return hovering(
      {Shape(shell).move({0, 0.48f, 0.55f}), graded(ball(0.37f, 9), 0xE4DAFFU, 0xFFFFFFU).move({0, 0.66f, -0.15f})});
}

Shape ropeProp() {
  constexpr int kPoints = 22;
  std::vector<Vec3> path;
  for (int i = 0; i < kPoints; ++i) {
    const Vec2 round = onCircle(45.0f * i) * 0.55f;
    path.emplace_back(round.x, 0.03f * i - 0.3f, round.y);
  }
  path.insert(path.end(), {{0, 0.42f, -0.72f}, {0.45f, 0.36f, -0.9f}});
  Shape coil = tube(path, 0.14f, 0.14f, 4, 1);
  for (Vertex& vertex : coil.mesh.vertices) {
    const bool strand = roundToInt(vertex.uv.y * (kPoints + 3) + vertex.uv.x * 4) % 2 == 0;
    vertex.colour = Ink(strand ? 0xFFD678U : 0xB8702AU, 0).colour();
  }
  const Shape tie = board({0.38f, 0.95f, 0.26f}, kRuby).move({0.55f, 0, 0});
  return hovering(Shape{coil, tie}.turnX(55).move(kMiddle));
}

// Round fingers.
Shape pinkCoralProp() {
  const auto finger = [](Vec3 knee, Vec3 tip) { return tube({{0, 0, 0}, knee, tip}, 0.11f, 0.2f, 5, 1); };
  return potted({finger({0.03f, 0.6f, 0}, {0, 1.2f, 0}), finger({0.38f, 0.35f, 0}, {0.58f, 0.85f, 0}).ring(4)},
                0xF0409AU, 0xFFA6D2U);
}

// Open trumpets.
Shape orangeCoralProp() {
  const Shape trumpet = lathe({{0.1f, 0}, {0.18f, 0.65f}, {0.32f, 1}, {0.2f, 1.02f}}, 6).smooth();
  const Shape throat = lathe({{0.2f, 1.02f}, {0, 0.8f}}, 6);
  const auto bunch = [](const Shape& part) {
    return Shape{Shape(part).scale({1, 1.3f, 1}), Shape(part).turnZ(32).ring(3)};
  };
  Shape coral = potted(bunch(trumpet), 0xF2590FU, 0xFFA63DU);
  return coral.add(bunch(throat).paint(0x9C2F08U).move({0, 0.35f, 0}).sway([](Vec3) { return kHoverSwing; }));
}

// Pointed antlers.
Shape redCoralProp() {
  const Shape antler = {tube({{0, 0, 0}, {0.42f, 0.5f, 0}, {0.52f, 1.2f, 0}}, 0.16f, 0.07f, 4, 1),
                        tube({{0.35f, 0.42f, 0}, {0.85f, 0.75f, 0.1f}}, 0.11f, 0.06f, 4)};
  return potted({Shape(antler).ring(3), tube({{0, 0, 0}, {0, 1.42f, 0}}, 0.17f, 0.08f, 4)}, 0xC4102EU, 0xFF4A52U);
}

Shape anchorProp() {
  return {graded(extrude(scaled(anchorOutline(), Vec2(1.2f)), 0.34f, 0.06f), 0x2C4F86U, 0x5C8FD0U).move({0, 1.2f, 0}),
          torus(0.27f, 0.1f, 10, 4).turnX(90).paint(kSun).move({0, 2.62f, 0})};
}

Shape pageProp() {
  const Shape roller = {rod({-0.66f, 0, 0}, {0.66f, 0, 0}, 0.12f).paint(kParchment),
                        rod({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.07f, 4).paint(kRuby)};
  return hovering(Shape{onBothFaces(pictureFace(rectangleOutline({1.24f, 1.3f}), 1.3f), 0),
                        Shape(roller).move({0, -0.7f, 0}).row(2, {0, 1.4f, 0})}
                      .turn({12, 0, 8})
                      .move(kMiddle + kUp * 0.15f));
}

Shape signProp(SignBoard form, Ink edge) {
  constexpr float kSide = 1.8f;
  constexpr float kDepth = 0.24f;
  const Outline outlines[] = {symmetric({{0.74f, -0.9f}, {0.9f, -0.74f}, {0.9f, 0.74f}, {0.74f, 0.9f}}),
                              circleOutline(0.95f, 16),
                              symmetric({{0.1f, -1.08f}, {1.08f, -0.1f}, {1.08f, 0.1f}, {0.1f, 1.08f}})};
  const Outline& outline = outlines[static_cast<int>(form)];
  const Shape head = {extrude(outline, kDepth).paint(edge),
                      onBothFaces(pictureFace(scaled(outline, Vec2(0.88f)), kSide), kDepth)};
  return {Shape(head).move({0, 1.9f, 0}), batten({0.24f, 1.2f, 0.2f}, kTimber).move({0, 0.6f, 0})};
}

}  // namespace zul
