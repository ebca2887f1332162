#include "engine/render/trail.h"

#include "engine/scene/scene_object.h"

namespace zul {
namespace {

constexpr float kPointSpacing = 0.3f;
// Further than this in one frame is a jump, which leaves no trail.
constexpr float kLongestStep = 8;

}  // namespace

const std::deque<Trail::Point>& Trail::follow(double now) {
  const Vec3 here = object().position();
  for (Point& point : points_) point.position += drift * static_cast<float>(now - points_.front().time);
  if (!points_.empty() && glm::distance(points_.front().position, here) > kLongestStep) points_.clear();
  // The newest point travels with the object, and is left behind once it is far enough from the one before.
  if (points_.size() >= 2 && points_[0].distance - points_[1].distance < kPointSpacing) points_.pop_front();
  const float distance = points_.empty() ? 0 : points_[0].distance + glm::distance(points_[0].position, here);
  points_.push_front({here, now, distance});
  // One faded point stays, so that the tail dwindles and does not snap.
  while (points_.size() > 2 && now - points_[points_.size() - 2].time > time) points_.pop_back();
  return points_;
}

}  // namespace zul
