/*
 * Builds the splash, a creature's breath, a predator's wake and the tombstone. A splash has two
 * origins: foam rings and drops start at the surface above, bubbles at the creature's own depth.
 * Splash and tombstone both end in leaveStandingFor, which turns them upright and starts their
 * removal timer. Breath and wake are steady emitters on a child of the creature.
 */
#include "content/models/effects.h"
#include "content/models/effects/sprites.h"
#include "content/models/props.h"
#include "content/sounds/sounds.h"
#include "game/common/names.h"
#include "game/menus/wait_dont_destroy_level.h"

namespace zul {
namespace {

// Keeps the heading of the creature that it was made at, but not its pitch or roll.
class Upright : public Component {
 public:
  void onCreate() override { object().setRotation(turnAbout(kUp, toEuler(object().rotation()).y)); }
};

void leaveStandingFor(SceneObject& object, float lifetime) {
  // Without this, a splash made by a tilted creature would have its surface child off to one side
  // instead of straight above.
  object.add<Upright>();
  auto& timer = object.add<WaitDontDestroyLevel>();
  timer.dontDestroyOnLoad = false;
  timer.waitDestroy = true;
  timer.waitTime = lifetime;
}

// A wall of foam of radius 1 with a wavy crest. It reaches below the surface too, where the camera mostly is.
Shape foamRing() {
  constexpr int kPoints = 48;
  return sheet(kPoints, 1, [](float u, float v) {
    const Vec2 round = onCircle(360 * u);
    // Heights cycle 1, 0.55, 0.35, 0.55 around the ring. 48 points divide evenly by 4, so the
    // column at u = 1 repeats the height at u = 0 and the seam closes.
    const float crest = roundToInt(u * kPoints) % 4 == 0 ? 1 : roundToInt(u * kPoints) % 2 ? 0.55f : 0.35f;
    return Vec3(round.x, lerp(-0.45f, 1.0f, v) * crest, round.y);
  });
}

// The wall leaps up, spreads, and flattens away to nothing.
AnimationTrack addFoamRing(SceneObject& surface, float radius, float height) {
  const Material foam{
      .name = "foam ring", .colour = rgb(kFoam, 0.7f), .blend = Blend::Transparent, .glow = 0.8f, .twoSided = true};
  SceneObject& ring = surface.addChild("ring");
  addModel(ring, "foam ring", foamRing, sharedMaterial(surface.engine().assets(), foam)).castsShadow = false;
  const Vec3 start(0.3f, 0.1f, 0.3f);
  // Matches the key at time 0, so the ring is already small before the animation first touches it.
  ring.setLocalScale(start);
  // For radius 2 the sideways scale goes from 0.3 to 1 by time 0.22, then on to 2 while the height
  // sinks to 0.001, which unlike zero keeps the scale invertible.
  return {ring,
          AnimationTrack::Channel::Scale,
          {{0, start}, {0.22f, {radius / 2, height, radius / 2}}, {1, {radius, 0.001f, radius}}}};
}

void buildSplash(SceneObject& object) {
  // A creature splashes when its middle is this far under the surface.
  constexpr float kDepth = 0.7f;
  SceneObject& surface = object.addChild("surface", kUp * kDepth);
  surface.add<Animation>().clips = {
      {"spread", 1, false, {addFoamRing(surface, 2, 0.75f), addFoamRing(surface, 3.8f, 0.45f)}}};
  // Without scatter a drop peaks 1.25 up at time 0.5 and is back at the surface at 1, just before
  // its life ends.
  addSprites(surface, "drop",
             {.burst = 30,
              .life = 1.1f,
              .area = {0.4f, 0, 0.4f},
              .velocity = {0, 5, 0},
              .scatter = 2.8f,
              .acceleration = {0, -10, 0},
              .size = 0.28f,
              .endSize = 0.14f,
              .endColour = rgb(kAqua)});
  // Scatter aside, a downward speed of 3 against drag 3 sinks these by no more than about 1 before
  // the upward pull takes over.
  addSprites(object, "bubble",
             {.burst = 22,
              .life = 1.4f,
              .area = Vec3(0.4f),
              .velocity = {0, -3, 0},
              .scatter = 4,
              .acceleration = {0, 1.4f, 0},
              .drag = 3,
              .size = 0.32f,
              .endSize = 0.24f});
  addPositionalSound(object, "splash").playsAtOnce = true;
  // A lifetime of 2 outlasts the rings, which take 1, and the bubbles, which live 1.4.
  leaveStandingFor(object, 2);
}

void buildTombstone(SceneObject& object) {
  addTombstoneModel(object);
  leaveStandingFor(object, 240);
}

}  // namespace

void addEffectTemplates(Engine& engine) {
  engine.templates().add("Splash", buildSplash);
  engine.templates().add("Tombstone", buildTombstone);
}

SceneObject& addBubbles(SceneObject& creature) {
  SceneObject& bubbles = creature.addChild("effectBubbles", {0, 0.1f, 0.7f});
  bubbles.tag = kEffectsTag;
  addSprites(bubbles, "bubble",
             {.rate = 3,
              .life = 2,
              .area = Vec3(0.1f),
              .acceleration = {0, 0.9f, 0},
              .wobble = 0.08f,
              .size = 0.15f,
              .endSize = 0.3f});
  return bubbles;
}

SceneObject& addPredatorWake(SceneObject& predator) {
  // Sits 2.1 back along z and, unlike the breath, does not get kEffectsTag.
  SceneObject& wake = predator.addChild("effectTrails", {0, 0, -2.1f});
  addSprites(wake, "puff",
             {.rate = 5,
              .life = 1.3f,
              .area = Vec3(0.3f),
              .scatter = 0.3f,
              .spin = 40,
              .size = 0.9f,
              .endSize = 1.8f,
              .colour = rgb(0x6A3FB8, 0.5f),
              .endColour = rgb(0x2A1A5E, 0.2f)});
  addSprites(wake, "bubble",
             {.rate = 9,
              .life = 1.6f,
              .area = Vec3(0.5f),
              .acceleration = {0, 1, 0},
              .wobble = 0.1f,
              .size = 0.25f,
              .endSize = 0.45f});
  return wake;
}

}  // namespace zul
