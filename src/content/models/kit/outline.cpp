/*
 * Builds flat point lists by sampling curveAt or by stepping round a circle. Closed outlines do
 * not repeat their first point at the end, so a caller that needs a shut ring adds it.
 */
#include "content/models/kit/outline.h"

#include <cmath>

namespace zul {

Outline curve(const Outline& points, int steps) {
  const int pieces = (static_cast<int>(points.size()) - 1) * steps;
  Outline smooth;
  for (int i = 0; i <= pieces; ++i) smooth.push_back(curveAt(points, static_cast<float>(i) / pieces));
  return smooth;
}

// The last point goes in front and the first two behind, so the join is as smooth as the rest, and
// the extra spans are then cut off. Four points at 3 steps give 19 samples, less 3 and 4, so 12
// remain. Needs at least two points.
Outline loop(const Outline& points, int steps) {
  Outline wrapped{points.back()};
  wrapped.insert(wrapped.end(), points.begin(), points.end());
  wrapped.insert(wrapped.end(), {points[0], points[1]});
  const Outline smooth = curve(wrapped, steps);
  return {smooth.begin() + steps, smooth.end() - steps - 1};
}

Outline symmetric(const Outline& half) {
  Outline whole = half;
  for (auto point = half.rbegin(); point != half.rend(); ++point) {
    // A point on the axis is its own reflection, so it is not added twice.
    if (point->x > 0) whole.emplace_back(-point->x, point->y);
  }
  return whole;
}

Vec2 onCircle(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Outline circleOutline(float radius, int points) {
  Outline outline;
  for (int i = 0; i < points; ++i) outline.push_back(onCircle(360.0f * i / points) * radius);
  return outline;
}

Outline starOutline(int tips, float outerRadius, float innerRadius) {
  Outline outline;
  for (int i = 0; i < 2 * tips; ++i) {
    outline.push_back(onCircle(90 + 180.0f * i / tips) * (i % 2 ? innerRadius : outerRadius));
  }
  return outline;
}

Outline heartOutline(float radius) {
  Outline outline = symmetric(curve({{0, -1}, {0.75f, -0.2f}, {1, 0.45f}, {0.52f, 0.9f}, {0, 0.5f}}, 2));
  for (Vec2& point : outline) point *= radius;
  return outline;
}

}  // namespace zul
