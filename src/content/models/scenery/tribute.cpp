/*
 * Builds a map out of cubes. Most figures are drawn as rows of letters that sprite turns into
 * coloured boxes, and the ground and terraces are stacked blocks. Floor and grain are painted in
 * coarse cells to match. tributeTheme gathers the builders and pairs the solid landmarks with
 * colliders, whose numbers are worked out by hand from the drawings, so a change to a drawing's
 * size or height needs the same change there.
 */
#include <cmath>
#include <string_view>

#include "content/models/scenery/nature.h"

namespace zul {
namespace {

constexpr unsigned kClay = 0x9060D0, kTurf = 0x38E0B0;

// The colour of a letter in a sprite.
Ink inkOf(char letter) {
  // The two lists go together by position. Sprites may use only these letters and spaces: for any
  // other, find returns npos, which is no valid index.
  constexpr std::string_view kLetters = "npoyvgbw";
  constexpr unsigned kInks[] = {kNavy, 0xFF5CA8, kOrange, kSun, kClay, kTurf, 0x38B0FF, kFoam};
  return kInks[kLetters.find(letter)];
}

// Cubes, in rows from the top; a run of one letter is one box.
Shape sprite(float cube, std::initializer_list<std::string_view> rows, float depth = 1) {
  Shape all;
  auto y = static_cast<float>(rows.size());
  for (const std::string_view row : rows) {
    --y;
    // Each pass takes one run, and `end` becomes the next start. A run that reaches the row's end
    // makes the search return npos, which min cuts back to the row's length.
    for (size_t start = 0, end = 0; start < row.size(); start = end) {
      end = std::min(row.find_first_not_of(row[start], start), row.size());
      if (row[start] == ' ') continue;
      // The middle of the run, measured from the middle of its own row, so the rows of a sprite
      // need equal lengths to line up. In a row of 9, the first cube lies at -4.
      const float x = (static_cast<float>(start + end) - static_cast<float>(row.size())) / 2;
      all.add(block({static_cast<float>(end - start), 1, depth}, {x, y, 0}, inkOf(row[start])));
    }
  }
  return all.scale(cube);
}

Shape afloat(Shape shape, float height) {
  // Every point gets the same swing, so the shape bobs as a whole without bending.
  return shape.move({0, height, 0}).sway([](Vec3) { return Swing{{0, 0.4f, 0}}; });
}

Ink pixelSand(Vec2 uv) {
  const int x = static_cast<int>(uv.x * 64), y = static_cast<int>(uv.y * 64);
  // Sampled at the centre of each of 16 by 16 blocks, so a pool has square edges that fall on the
  // same 4-cell blocks as the checks below.
  const bool pool = tilingNoise((glm::floor(uv * 16.0f) + 0.5f) / 16.0f, 4, 1) > 0.64f;
  const Ink ink = pool ? Ink(0x40C8B0U) : Ink(0xF8C868U);
  return ink.shaded(((x / 4 + y / 4) % 2 ? 1 : 0.9f) * (hashed(x, y) > 0.92f ? 0.88f : 1));
}

Ink pixelGrain(Vec2 uv) {
  // Rounding down leaves three shades: 0.84, 0.92 and 1.
  return Ink().shaded(0.84f + 0.08f * std::floor(3 * hashed(static_cast<int>(uv.x * 8), static_cast<int>(uv.y * 8))));
}

Shape mesa(Vec3 size, Vec3 foot) {
  // The turf takes the top 0.5 of the height, so size.y must be more than that. A height of 1.5 is
  // 1 of clay under the cap.
  return {block(size - kUp * 0.5f, foot, kClay), block({size.x, 0.5f, size.z}, foot + kUp * (size.y - 0.5f), kTurf)};
}

Shape terraces() {
  const auto row = [](int count, float z, float depth, float least, float range) {
    return lined(count, z, [=](int i) {
      // The width is an equal share of the stretch, so neighbours touch, and rounding down keeps
      // the steps whole units high.
      return mesa({kPlot / static_cast<float>(count), least + std::floor(range * hashed(i, count)), depth}, {});
    });
  };
  // Each row's depth ends where the next begins, at z = -4.5, -8.5 and -12.5, so no gap shows
  // between the steps.
  return {row(2, -3, 3, 1, 0), row(5, -6.5f, 4, 2, 2), row(7, -10.5f, 4, 4, 5), row(4, -15.5f, 6, 9, 8)};
}

Shape pixelKelp(int cubes, float cube) {
  Shape stalk;
  for (int i = 0; i < cubes; ++i) {
    const auto up = static_cast<float>(i);
    // The swing depends on the cube's index and not on the point, so each cube stays square. The
    // lowest does not move, and those above move further the higher they are.
    stalk.add(block(Vec3(cube), {i % 2 ? cube / 2 : 0, up * cube, 0}, i % 2 ? 0x18B098U : kTurf).sway([&](Vec3) {
      return Swing{{cube * 0.06f * up, 0, 0}, up * 0.6f};
    }));
  }
  return stalk;
}

Shape pixelCoral() {
  return sprite(0.9f, {"   w   w ", "w  p   p ", "p  p w p ", "pp ppp pp", " p  p   p", " pppp ppp", "    ppp  ",
                       "    p    ", "    p    "});
}

// 12 by 8 cubes of 0.7, 4 deep: 8.4 long, 5.6 high and 2.8 through. The collider in the theme has
// the same depth but is shorter and lower than the drawing.
Shape whale() {
  return afloat(sprite(0.7f,
                       {"  w w       ", "   w        ", " bbbbbb  b b", "bbbbbbbb bbb", "bnbbbbbbb b ", "bbbbbbbbbbb ",
                        "wwwwwbbbbb  ", " wwwwwww    "},
                       4),
                6.5f);
}

Shape skyIsland() {
  const Shape heart = sprite(0.5f, {" pp pp ", "pwppppp", "ppppppp", " ppppp ", "  ppp  ", "   p   "});
  return withGlow(
      {mesa({6, 1.5f, 6}, {0, 5.5f, 0}), block({4, 1, 4}, {0, 4.5f, 0}, kClay), block({2, 1, 2}, {0, 3.5f, 0}, kClay)},
      afloat(heart, 7.8f).paint([](Vec3 point) { return Ink(0xE8388CU).with(kPink, point.y / 3 - 2.6f); }));
}

Shape pixelGate() {
  return sprite(1, {"  yyyyy  ", " yoooooy ", "yo     oy", "o       o", "y       y", "o       o", "y       y"});
}

Shape pixelSun() {
  const Shape sun = sprite(0.9f, {"y   y   y", "  yyyyy  ", " yyyyyyy ", " ynyyyny ", "yyyyyyyyy", " yoyyyoy ",
                                  " yyoooyy ", "  yyyyy  ", "y   y   y"});
  // The empty lit part keeps the first material's place, so that the sun falls to the glowing one.
  return withGlow({}, afloat(sun, 6).move({0, 0, -8.6f}));
}

Shape pixelFlowers() {
  // Both calls must keep the same count and radius. strewn places, sizes and turns by those and
  // the index alone, so each glowing head lands on its own stalk.
  return withGlow(strewn(2, 3,
                         [](int) {
                           return sprite(0.25f, {"g g", " g ", " g "});
                         }),
                  strewn(2, 3, [](int i) {
                    return block(Vec3(0.4f), {0, 0.8f, 0}, i ? kPink : kAqua);
                  }));
}

}  // namespace

// Squared, so landmarks stand at the plots' middles in quarter turns. The gate's posts match its
// columns at 4 either way, and its box covers the top two rows, from 5 to 7.
Theme tributeTheme() {
  return {
      .water = waterTint(0xC0D0FF, 0x5C74F8, 0x4448C8),
      .floor = {"pixel sand", pixelSand, 32, 64, kTiledBlocky},
      .grain = {"pixel grain", pixelGrain, 4, 32, kTiledBlocky},
      .edge = {"pixel terraces", terraces},
      .skyline = {{"pixel reef",
                   [] {
                     return pixelCoral().scale(1.3f).move({4, 2, -8.6f});
                   }},
                  {"pixel sun", pixelSun, {}, 0.4f},
                  {"pixel forest", [] { return lined(3, -8.3f, [](int i) { return pixelKelp(9 + i * 2, 1); }); }}},
      .landmarks = {{"pixel coral", pixelCoral, {post(0.5f, 5)}},
                    {"sky island", skyIsland, {Collider::box({6, 2.4f, 6}, {0, 5.8f, 0})}, 0.5f},
                    {"pixel kelp", [] { return strewn(3, 3.5f, [](int) { return pixelKelp(11, 0.8f); }); }},
                    {"pixel whale", whale, {Collider::box({6.5f, 3.6f, 2.8f}, {-0.8f, 8.6f, 0})}, 0.3f},
                    {"pixel gate",
                     pixelGate,
                     {post(0.6f, 5, {-4, 0}), post(0.6f, 5, {4, 0}), Collider::box({7, 2, 1}, {0, 6, 0})}}},
      .undergrowth = {{"pixel weeds", [] { return strewn(4, 3.5f, [](int i) { return pixelKelp(4 + i, 0.3f); }); }},
                      {"pixel flowers", pixelFlowers},
                      {"pixel rocks",
                       [] {
                         return sprite(0.45f, {"  bv  ", "vvvv b"}, 2);
                       }}},
      .squared = true,
  };
}

}  // namespace zul
