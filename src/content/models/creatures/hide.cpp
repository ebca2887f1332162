/*
 * Bakes a creature's painted skin into one texture. Pieces first pass through covered, which moves
 * their uv onto the tile of their patch; bakeHide then lets the mesh's triangles claim the pixels
 * they cover, rebuilds the point of skin behind each claimed pixel and asks the paint function for
 * its colour. The mask methods of Spot are tools for those paint functions. Tile layout, margin
 * and uv mapping depend on each other and must change together.
 */
#include "content/models/creatures/hide.h"

#include <algorithm>
#include <cmath>

#include "content/models/kit/pattern.h"

namespace zul {
namespace {

constexpr int kWidth = 384;
constexpr int kHeight = 256;
// Paint runs this many pixels past a tile's edge, so that filtering never picks up a neighbour.
constexpr int kMargin = 4;

// In pixels, by patch.
constexpr Rect kTiles[] = {{0, 0, 192, 256},   {192, 0, 128, 128}, {320, 0, 64, 128},
                           {192, 128, 64, 64}, {256, 128, 64, 64}, {320, 128, 64, 64},
                           {192, 192, 64, 64}, {256, 192, 64, 64}, {320, 192, 64, 64}};

Rect tileOf(Patch patch) {
  const Rect tile = kTiles[static_cast<int>(patch)];
  return {tile.x + kMargin, tile.y + kMargin, tile.width - 2 * kMargin, tile.height - 2 * kMargin};
}

Patch patchAt(int x, int y) {
  return static_cast<Patch>(std::ranges::find_if(kTiles,
                                                 [&](const Rect& tile) {
                                                   return tile.contains({x, y});
                                                 }) -
                            kTiles);
}

// The triangle that a pixel lies in, or else is least far outside of.
struct Claim {
  int firstIndex = -1;
  float outside = 1e9f;
  // The shares of the triangle's second and third corner.
  float second = 0;
  float third = 0;
};

// Finds each pixel's shares of the triangle's corners and keeps the claim that is least far
// outside. On a tie the earlier triangle stays, so among pieces sharing a tile the first in the
// mesh decides the paint.
void claimPixels(const MeshData& mesh, int firstIndex, std::vector<Claim>& claims) {
  const auto corner = [&](int i) { return mesh.vertices[mesh.indices[firstIndex + i]].uv * Vec2(kWidth, kHeight); };
  const Vec2 a = corner(0), ab = corner(1) - a, ac = corner(2) - a;
  // Signed, and the shares are divided by it, so triangles of either winding work, mirrored ones
  // included. A triangle without area in the texture is skipped, as the division would fail.
  const float area = ab.x * ac.y - ab.y * ac.x;
  if (area == 0) return;
  // Reaches four pixels beyond the triangle to fill the margin. As tileOf insets by the same four,
  // a covered piece cannot spill into the next tile.
  const glm::ivec2 low(glm::round(glm::min(a, a + glm::min(ab, ac))) - float{kMargin});
  const glm::ivec2 high(glm::round(glm::max(a, a + glm::max(ab, ac))) + float{kMargin});
  for (int y = std::max(low.y, 0); y < std::min(high.y, kHeight); ++y) {
    for (int x = std::max(low.x, 0); x < std::min(high.x, kWidth); ++x) {
      const float dx = x + 0.5f - a.x, dy = y + 0.5f - a.y;
      const float second = (dx * ac.y - dy * ac.x) / area;
      const float third = (ab.x * dy - ab.y * dx) / area;
      const float outside = std::max({0.0f, -second, -third, second + third - 1});
      Claim& claim = claims[y * kWidth + x];
      if (outside < claim.outside) claim = {firstIndex, outside, second, third};
    }
  }
}

Spot spotAt(const MeshData& mesh, const Claim& claim, int x, int y) {
  const auto blend = [&](Vec3 Vertex::*field) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[claim.firstIndex + i]].*field; };
    const Vec3 value =
        corner(0) * (1 - claim.second - claim.third) + corner(1) * claim.second + corner(2) * claim.third;
    // Folds both sides onto positive x, since the two share their pixels. The blended normal is
    // not brought back to length 1.
    return Vec3(std::abs(value.x), value.y, value.z);
  };
  const Patch patch = patchAt(x, y);
  const Rect tile = tileOf(patch);
  // In the margin the values run on past the piece: the first pixel column of the body's tile has
  // u = (0.5 - 4) / 184, about -0.02. Paint functions must cope with uv slightly outside 0 to 1.
  return {patch, blend(&Vertex::position), blend(&Vertex::normal),
          Vec2((x + 0.5f - tile.x) / tile.width, (y + 0.5f - tile.y) / tile.height)};
}

}  // namespace

float Spot::underside(float slope, float soft) const {
  return under(normal.y, slope, soft);
}

float Spot::dots(float spacing, float size) const {
  const CellHit hit = nearestCell(at / spacing);
  // Dots keep their distance from each other, and from the middle where they would meet their mirror image.
  const float room = std::min({size - hit.distance, 0.5f * hit.border - 0.05f, at.x / spacing - 0.06f});
  return under(-room, 0, 0.005f / spacing);
}

float Spot::oval(Vec2 centreZy, Vec2 radii) const {
  return under(std::hypot((at.z - centreZy.x) / radii.x, (at.y - centreZy.y) / radii.y), 1, 0.006f / radii.y);
}

Shape covered(Patch patch, Shape piece) {
  const Rect tile = tileOf(patch);
  for (Vertex& vertex : piece.mesh.vertices) {
    // Folds u so that both sides of a body or head use the whole tile: 0.25 and 0.75 both become
    // 0.5. The incoming uv must still run from 0 to 1, so call this once per piece.
    const float u = patch == Patch::Body || patch == Patch::Head ? 1 - std::abs(2 * vertex.uv.x - 1) : vertex.uv.x;
    vertex.uv = {(tile.x + u * tile.width) / kWidth, (tile.y + vertex.uv.y * tile.height) / kHeight};
  }
  return piece;
}

Image bakeHide(const MeshData& mesh, const std::function<Ink(const Spot&)>& inkAt) {
  std::vector<Claim> claims(kWidth * kHeight);
  for (int i = 0; i < static_cast<int>(mesh.indices.size()); i += 3) {
    // Only triangles whose first vertex has an alpha above 0 take part, and those must have been
    // through covered. The others leave no mark on the texture.
    if (mesh.vertices[mesh.indices[i]].colour.a > 0) claimPixels(mesh, i, claims);
  }
  Image image(kWidth, kHeight);
  // Unused pixels repeat the last colour, which keeps the texture's reduced copies true.
  Colour colour(1);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Claim& claim = claims[y * kWidth + x];
      if (claim.firstIndex >= 0) colour = inkAt(spotAt(mesh, claim, x, y)).colour();
      image.set(x, y, colour);
    }
  }
  return image;
}

}  // namespace zul
