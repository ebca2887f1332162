/*
 * Assembles weapons and shields from kit solids that are painted part by part. Each prop is built
 * round the origin, with its main parts passed through inked together, and poised or upright then
 * tilts and lifts the whole. Some details, such as the sword's ridge, are added beside the inked
 * body instead.
 */
#include "content/models/props/parts.h"
#include "content/models/props/shapes.h"
#include "content/templates/item_shapes.h"

namespace zul {
namespace {

// A weapon is modelled upright, with its grip on the origin.
Shape poised(Shape weapon) {
  // Turning comes before lifting, so the weapon tips about its grip.
  return hovering(weapon.turnX(90 + kWeaponPitch).move(kUp * kGripHeight));
}

Shape upright(Shape shield) {
  return hovering(shield.turnX(8).move({0, 0.98f, 0}));
}

// A flat diamond in section, so that it has a ridge to catch the light. The profile is (half width, height).
Shape blade(const Outline& profile, float flatness) {
  // Four sides put the corners on the x and z axes, and scaling z flattens the diamond: a half
  // width of 0.25 at flatness 0.3 is 0.075 deep. facet comes last, so it takes its normals from
  // the flattened sides.
  return lathe(profile, 4).scale({1, 1, flatness}).facet();
}

}  // namespace

Shape swordProp() {
  const Outline guard =
      symmetric({{0, 0.3f}, {0.45f, 0.36f}, {0.7f, 0.56f}, {0.78f, 0.88f}, {0.5f, 0.64f}, {0, 0.62f}});
  // Narrower than the blade but less flattened, so it stands out of it: 0.07 * 1.7 = 0.119 deep
  // against 0.33 * 0.3 = 0.099.
  const Shape ridge = blade({{0.06f, 0.6f}, {0.07f, 2.7f}, {0, 3}}, 1.7f).paint(0xFFFFFFU);
  const Shape body = {graded(blade({{0.25f, 0.55f}, {0.33f, 2.75f}, {0, 3.4f}}, 0.3f), 0x35C4EAU, 0xC4F8FFU),
                      graded(extrude(guard, 0.26f, 0.05f), kGold),
                      rod({0, -0.35f, 0}, {0, 0.35f, 0}, 0.12f).paint(kDarkTimber),
                      ball(0.2f, 8).paint(kGold).move({0, -0.45f, 0})};
  return poised({inked(body), ridge, onBothFaces(stud(0.14f, kRuby, 8).move({0, 0.47f, 0}), 0.26f)});
}

Shape tridentProp() {
  const Shape barb = blade({{0, 0}, {0.24f, 0.04f}, {0, 0.6f}}, 0.5f);
  const Shape prong = {tube({{0, 2.45f, 0}, {0.42f, 2.56f, 0}, {0.6f, 2.9f, 0}, {0.6f, 3.3f, 0}}, 0.11f, 0.08f, 6, 2),
                       Shape(barb).move({0.6f, 3.2f, 0})};
  const Shape gold = {tube({{0, -0.8f, 0}, {0, 3.5f, 0}}, 0.11f, 0.09f), Shape(prong).mirror(),
                      Shape(barb).move({0, 3.4f, 0})};
  return poised({inked(graded(gold, 0xF5A623U, 0xFFDD55U)),
                 ball({0.21f, 0.18f, 0.21f}, 8).paint(kLagoon).move({0, 2.25f, 0}),
                 rod({0, -0.35f, 0}, {0, 0.35f, 0}, 0.135f).paint(kLagoon)});
}

Shape boneWandProp() {
  return poised(inked({bonePiece(1.9f).move({0, 0.65f, 0}), gemPiece(0.48f).move({0, 2.17f, 0})}));
}

Shape roundShieldProp() {
  constexpr float kDepth = 0.14f;
  const Shape seams = {decal(rectangleOutline({0.035f, 1.4f}), kDarkTimber, {0.16f, 0}, 2),
                       decal(rectangleOutline({0.035f, 1.1f}), kDarkTimber, {0.46f, 0}, 2)};
  // ring goes round the y axis but the shield faces along z, so the stud is laid over, repeated
  // and stood up again.
  const Shape rivets = stud(0.055f, kNavy, 4).move({0, 0.76f, 0.04f}).turnX(-90).ring(8).turnX(90);
  // The disc's radius of 0.72 reaches past the rim's inner 0.66, which leaves no gap. Mirroring
  // turns the two seams into four.
  const Shape face = {graded(decal(circleOutline(0.72f), kTimber), kWood, 0xE0A05AU), Shape(seams).mirror(),
                      stud(0.27f, kSteel, 10), rivets};
  // The first point is repeated at the end to close the rim's section.
  const Shape rim =
      lathe({{0.66f, -0.11f}, {0.86f, -0.11f}, {0.86f, 0.11f}, {0.66f, 0.11f}, {0.66f, -0.11f}}, 20).turnX(90);
  return upright({inked(graded(rim, kSteel)), onBothFaces(face, kDepth)});
}

Shape heaterShieldProp() {
  constexpr float kDepth = 0.2f;
  const Outline outline =
      symmetric({{0, -0.9f}, {0.4f, -0.6f}, {0.64f, -0.2f}, {0.74f, 0.25f}, {0.74f, 0.72f}, {0.36f, 0.75f}, {0, 0.9f}});
  // Scaling to 0.8 leaves a border of the steel slab in view. The slab and onBothFaces share
  // kDepth, so the decals follow a change of thickness.
  const Shape face = {graded(decal(scaled(outline, Vec2(0.8f)), kCoral), kRuby, 0xFF7D85U),
                      decal(scaled(anchorOutline(), Vec2(0.44f)), kGold, {0, -0.04f}, 2),
                      decal(circleOutline(0.1f, 8), kGold, {0, 0.46f}, 2)};
  return upright({inked(graded(extrude(outline, kDepth, 0.05f), kSteel)), onBothFaces(face, kDepth)});
}

}  // namespace zul
