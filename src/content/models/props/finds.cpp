/*
 * Builds the finds, the loose anchor and the signs, each as one function that returns a finished
 * mesh. For a hovering find, the pieces are shaped round the origin, coloured, outlined by inked
 * and moved to their height before hovering gets them, because its glints circle at fixed heights
 * of 0.6 and 1.2. The anchor and the signs skip hovering. Modifiers such as turnZ and move change
 * a Shape in place, so a const piece that is used again is first copied with Shape(...).
 */
#include <cmath>

#include "content/models/props/parts.h"
#include "content/models/props/shapes.h"

namespace zul {
namespace {

// The height at which small finds hover.
constexpr Vec3 kMiddle{0, 0.85f, 0};

// Half of a ribbed shell, hinged at the origin, standing up and hollow towards -z.
Shape valve() {
  constexpr int kRibs = 5;
  constexpr float kRibDegrees = 22;
  const Shape rib = pillow({{0, 0}, {0.24f, 0.9f}, {0.13f, 1.08f}, {-0.13f, 1.08f}, {-0.24f, 0.9f}}, 0.22f, 1);
  Shape fan;
  for (int i = 0; i < kRibs; ++i) {
    // Integer halving makes rib 2 the middle one, so the ribs lean by -44, -22, 0, 22 and 44
    // degrees. Grading comes before turning, so that the colours run along the rib from hinge to
    // rim and not straight up.
    fan.add(graded(rib, 0xA82C8CU, i % 2 ? 0xFFC4E0U : 0xFF62AEU).turnZ(kRibDegrees * (i - kRibs / 2)));
  }
  // Bends the sides back by the square of their distance from the middle: about 0.2 at x = 0.75,
  // nothing at x = 0.
  return fan.warp([](Vec3 point) { return point - kForward * point.x * point.x * 0.35f; });
}

// A piece of coral is set in a golden cup, as no growing coral is.
Shape potted(const Shape& coral, Ink root, Ink tips) {
  // The coral is graded while alone, so the cup has no part in its gradient. Raised by 0.35, its
  // root ends up below the cup's top at 0.44.
  return hovering(inked({graded(coral, root, tips).move({0, 0.35f, 0}),
                         graded(lathe({{0, 0.1f}, {0.3f, 0.16f}, {0.42f, 0.44f}, {0, 0.44f}}, 7), kGold)}));
}

}  // namespace

Shape metalProp() {
  const Shape ingot = graded(extrude(symmetric({{0.36f, -0.2f}, {0.26f, 0.2f}}), 1.4f, 0.05f), 0x56708FU, 0xDDEBF7U);
  // An ingot is 0.4 high, so the lower pair fills 0.25 to 0.65 and the crossed one lies on it from
  // 0.66.
  return hovering(inked({Shape(ingot).move({0.37f, 0.45f, 0}).mirror(), Shape(ingot).turnY(75).move({0, 0.86f, 0})}));
}

Shape boneProp() {
  return hovering(inked(bonePiece(1.2f).scale(1.15f)).turnZ(55).move(kMiddle));
}

Shape emeraldProp() {
  return hovering(inked(gemPiece(0.7f)).turnZ(12).move(kMiddle + kUp * 0.15f));
}

Shape pearlProp() {
  // Mirroring in z brings the lower valve's hollow to its other side, so that it faces up, under
  // the pearl, once the valve is laid back by 90 degrees.
  const Shape shell = {valve().turnX(8), valve().scale({1, 1, -1}).turnX(-90)};
  return hovering({inked(shell).move({0, 0.25f, 0.5f}),
                   inked(graded(ball(0.36f, 11), 0xD8CCFFU, 0xFFFFFFU)).move({0, 0.64f, -0.08f})});
}

// A coil with its end hanging out. The picture gives it its twist.
Shape ropeProp() {
  constexpr int kPoints = 24;
  std::vector<Vec3> path;
  for (int i = 0; i < kPoints; ++i) {
    // Ten points make a full turn, over which the radius grows by 0.29. The 24 points take it from
    // 0.2 to 0.87.
    path.emplace_back(onCircle(-36.0f * i - 10) * (0.2f + 0.029f * i), 0.25f - 0.018f * i);
  }
  path.emplace_back(-0.85f, -0.62f, -0.2f);
  return hovering(inked(tube(path, 0.125f, 0.125f, 5, 1)).scale(0.92f).turn({-30, 180, 0}).move(kMiddle + kUp * 0.1f));
}

// Round fingers.
Shape pinkCoralProp() {
  const Shape finger = lathe({{0.08f, 0}, {0.11f, 0.62f}, {0.23f, 0.85f}, {0.19f, 1.04f}, {0, 1.12f}}, 6).smooth();
  return potted({Shape(finger).scale({1.15f, 1.3f, 1.15f}), Shape(finger).turnZ(36).ring(4)}, 0xF0409AU, 0xFFA6D2U);
}

// Open trumpets.
Shape orangeCoralProp() {
  const Shape trumpet = lathe({{0.1f, 0}, {0.18f, 0.65f}, {0.32f, 1}, {0.2f, 1.02f}}, 6).smooth();
  const Shape throat = lathe({{0.2f, 1.02f}, {0, 0.8f}}, 6);
  const auto bunch = [](const Shape& part) {
    return Shape{Shape(part).scale({1, 1.3f, 1}), Shape(part).turnZ(32).ring(3)};
  };
  Shape coral = potted(bunch(trumpet), 0xF2590FU, 0xFFA63DU);
  // The throats are added after potted, so they keep one dark colour and get no outline. They must
  // therefore repeat its lift of 0.35 and the bob from hovering, or they would slip out of the
  // trumpets.
  return coral.add(bunch(throat).paint(0x9C2F08U).move({0, 0.35f, 0}).sway([](Vec3) { return kHoverSwing; }));
}

// Pointed antlers.
Shape redCoralProp() {
  // The side twig starts on the line of the main branch, so the two join without a gap.
  const Shape antler = {tube({{0, 0, 0}, {0.42f, 0.5f, 0}, {0.52f, 1.2f, 0}}, 0.17f, 0.1f, 4, 1),
                        tube({{0.35f, 0.42f, 0}, {0.85f, 0.75f, 0.1f}}, 0.12f, 0.09f, 4)};
  return potted({Shape(antler).ring(3), tube({{0, 0, 0}, {0, 1.42f, 0}}, 0.18f, 0.1f, 4)}, 0xE01434U, 0xFF5A5AU);
}

Shape anchorProp() {
  return inked(
      {graded(extrude(scaled(anchorOutline(), Vec2(1.2f)), 0.34f, 0.06f), 0x56708FU, 0xDDEBF7U).move({0, 1.2f, 0}),
       torus(0.27f, 0.1f, 10, 4).turnX(90).paint(kGold).move({0, 2.62f, 0}),
       board({0.36f, 0.4f, 0.44f}, kRuby).move({0, 1.3f, 0})});
}

Shape pageProp() {
  const Shape roller = inked({rod({-0.66f, 0, 0}, {0.66f, 0, 0}, 0.12f).paint(kParchment),
                              rod({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.07f, 4).paint(kRuby)});
  // The navy sheet is 0.1 wider than the picture and lies 0.012 behind it, which leaves a margin
  // of 0.05 at either side.
  const Shape face = {decal(rectangleOutline({1.34f, 1.3f}), kNavy, {}, 0),
                      pictureFace(rectangleOutline({1.24f, 1.3f}), 1.3f)};
  return hovering(Shape{onBothFaces(face, 0), Shape(roller).move({0, -0.7f, 0}).row(2, {0, 1.4f, 0})}
                      .turn({12, 0, 8})
                      .move(kMiddle + kUp * 0.15f));
}

Shape signProp(SignBoard form, Ink edge) {
  constexpr float kSide = 1.8f;
  constexpr float kDepth = 0.24f;
  // Indexed by the number of the SignBoard, so the order must follow its enumerators, and a new
  // form needs an entry here.
  const Outline outlines[] = {symmetric({{0.74f, -0.9f}, {0.9f, -0.74f}, {0.9f, 0.74f}, {0.74f, 0.9f}}),
                              circleOutline(0.95f, 24),
                              symmetric({{0.1f, -1.08f}, {1.08f, -0.1f}, {1.08f, 0.1f}, {0.1f, 1.08f}})};
  const Outline& outline = outlines[static_cast<int>(form)];
  // The navy plate lies in the middle of the thickness and is 6 percent larger than the board, so
  // it shows as a rim from both sides.
  const Shape head = {extrude(outline, kDepth).paint(edge), plate(scaled(outline, Vec2(1.06f))).twoSided().paint(kNavy),
                      onBothFaces(pictureFace(scaled(outline, Vec2(0.88f)), kSide), kDepth)};
  return {Shape(head).move({0, 1.9f, 0}), batten({0.24f, 1.2f, 0.2f}, kTimber).move({0, 0.6f, 0})};
}

}  // namespace zul
