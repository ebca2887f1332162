#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zul {

// Points in a plane: the edge of a flat shape, or the profile of a turned one.
using Outline = std::vector<Vec2>;

// The point `fraction` (0..1) of the way along the smooth curve through all of at least two points.
template <class Point>
Point curveAt(const std::vector<Point>& points, float fraction) {
  const int last = static_cast<int>(points.size()) - 1;
  const float along = glm::clamp(fraction, 0.0f, 1.0f) * last;
  const int span = glm::min(static_cast<int>(along), last - 1);
  const Point from = points[span];
  const Point to = points[span + 1];
  const Point leaving = span > 0 ? (to - points[span - 1]) * 0.5f : to - from;
  const Point arriving = span + 1 < last ? (points[span + 2] - from) * 0.5f : to - from;
  const float t = along - span;
  return from + (leaving +
                 (3.0f * (to - from) - 2.0f * leaving - arriving + (2.0f * (from - to) + leaving + arriving) * t) * t) *
                    t;
}

// The smooth curve through the points, with `steps` pieces from each to the next.
Outline curve(const Outline& points, int steps = 3);
// The same for a closed loop.
Outline loop(const Outline& points, int steps = 3);
// The closed outline of which this is the half with x >= 0.
Outline symmetric(const Outline& half);

// The unit vector at that angle from +x towards +y.
Vec2 onCircle(float degrees);
Outline circleOutline(float radius, int points = 16);
// With one tip straight up.
Outline starOutline(int tips, float outerRadius, float innerRadius);
Outline heartOutline(float radius);

}  // namespace zul
