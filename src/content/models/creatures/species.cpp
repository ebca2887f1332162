#include "content/models/creatures/species.h"

#include <cmath>

namespace zul {
namespace {

// How far the middle of a hat sits below the head, so that the crown's rim meets it.
constexpr float kHatSink = 0.045f;

float markingsAt(const Spot& spot, Coat::Markings markings) {
  const Vec3 at = spot.at;
  switch (markings) {
    case Coat::Markings::None:
      break;
    case Coat::Markings::Dots:
      return spot.dots(0.15f, 0.42f);
    case Coat::Markings::Freckles:
      return spot.dots(0.075f, 0.33f);
    case Coat::Markings::Stripes:
      return stripes(at.z + 0.35f * at.x + 0.06f * noise(at * 9.0f), 0.19f, 0.2f + 0.28f * spot.normal.y);
    case Coat::Markings::Blotches:
      return under(noise(at * 5.5f + 3.0f), 0.4f, 0.02f);
  }
  return 0;
}

}  // namespace

Fitting Species::fitting(Mount mount) const {
  const Vec3 eye = head.eye();
  switch (mount) {
    case Mount::Hat: {
      // A long head wears it further forward, clear of the fin on its back.
      const float forward = ramp(head.radii.z / head.radii.y, 0.7f, 1.5f);
      return hat.value_or(
          Fitting{head.front(lerp(88, 71, forward)) - kUp * kHatSink, 0.1f + 0.4f * head.radii.x, 9 * forward});
    }
    case Mount::Eyes:
      return {{0, eye.y, eye.z}, head.eyeRadius};
    case Mount::Nose:
      return nose.value_or(Fitting{head.front(-6), 0.15f});
    case Mount::Chin:
      return chin.value_or(Fitting{head.front(-50), 0.14f, 25});
    default:
      return back;
  }
}

Fitting Species::hatFor(float spread) const {
  Fitting place = fitting(Mount::Hat);
  const float shrink = hatRoom / spread;
  if (shrink >= 1) return place;
  // A narrower crown meets the curve of the head higher up, since the drop below its rim goes with the square of its
  // width, while its brim still rests on the head further out. Half of that difference keeps both on the head.
  place.position += turnAbout(kRight, place.pitch) * kUp * (0.5f * kHatSink * (1 - shrink * shrink));
  place.size *= shrink;
  return place;
}

Ink countershaded(const Spot& spot, const Coat& coat, float bellySlope, float soft) {
  const float marked =
      spot.patch == Patch::Lid ? 0 : markingsAt(spot, coat.markings) * under(spot.normal.z, 0.5f, 0.15f);
  return coat.back.with(coat.belly, 0.22f * ramp(spot.normal.y, 0.9f, -0.4f))
      .with(coat.mark, marked)
      .with(coat.belly, spot.patch == Patch::Lid ? 0 : spot.underside(bellySlope, soft));
}

Ink rayed(const Spot& spot, const Coat& coat) {
  const float ray = stripes(spot.uv.x, 1.0f / 8, 0.3f, 0.02f) * ramp(spot.uv.y, 0.1f, 0.6f);
  return coat.back.with(coat.fin, ramp(spot.uv.y, 0, 0.75f)).shaded(1 - 0.16f * ray);
}

}  // namespace zul
