/*
 * Builds bubble and sparkle effects from two painted particle pictures. Splash and Tombstone are
 * registered as template builders whose objects carry their own removal timer, while the other
 * functions attach an effect to a given creature, mine or scene. Burst effects are filled first
 * and switched off last, ready for the caller to switch on; the breathing bubbles and the wake are
 * left active.
 */
#include "content/models/effects.h"

#include "content/models/kit/model.h"
#include "content/sounds/sounds.h"
#include "engine/engine.h"
#include "engine/render/particles.h"
#include "game/menus/wait_dont_destroy_level.h"

namespace zul {
namespace {

// The film is faint in the middle, with opacity 0.15, and rises to 0.9 towards the rim; the small
// shine wins where it is stronger. Everything fades out around radius 0.46, short of the texture
// border at 0.5.
Ink bubbleInk(Vec2 uv) {
  const float radius = glm::distance(uv, Vec2(0.5f));
  const float shine = under(glm::distance(uv, Vec2(0.36f)), 0.07f, 0.03f);
  return Ink(kFoam).faded(under(radius, 0.46f, 0.02f) * std::max(0.15f + 0.75f * ramp(radius, 0.3f, 0.45f), shine));
}

Ink sparkleInk(Vec2 uv) {
  // Square roots bend the sides inwards into a four-pointed star: a tip reaches about 0.45 from
  // the centre along an axis, but on the diagonal the figure ends near 0.11 in x and y.
  const Vec2 reach = glm::sqrt(glm::abs(uv - 0.5f) * 2.0f);
  return Ink().faded(under(reach.x + reach.y, 0.95f, 0.08f));
}

// Material and texture use the same name as their key, so one name must go with one painter.
const Material* particleMaterial(Assets& assets, const char* name, Ink (*inkAt)(Vec2)) {
  return sharedMaterial(assets, {.name = name, .texture = paintedTexture(assets, name, 64, inkAt, {})});
}

void addSparkles(SceneObject& object, int count, float scatter, unsigned first, unsigned last) {
  object.add<Particles>(ParticleStyle{.material = particleMaterial(object.engine().assets(), "sparkle", sparkleInk),
                                      .burst = count,
                                      .scatter = scatter,
                                      .drag = 2.5f,
                                      .spin = 200,
                                      .size = 0.6f,
                                      .colour = rgb(first),
                                      .endColour = rgb(last),
                                      .followsObject = true});
}

void removeAfter(SceneObject& object, float lifetime) {
  auto& timer = object.add<WaitDontDestroyLevel>();
  timer.dontDestroyOnLoad = false;
  timer.waitDestroy = true;
  timer.waitTime = lifetime;
}

void buildSplash(SceneObject& object) {
  // Rising at 4 against a pull of 7, a bubble without scatter peaks after 0.57 and is back near
  // its start when its life of 1.2 ends, well before the object goes at 2.
  object.add<Particles>(ParticleStyle{.material = particleMaterial(object.engine().assets(), "bubble", bubbleInk),
                                      .burst = 40,
                                      .life = 1.2f,
                                      .area = Vec3(0.4f),
                                      .velocity = {0, 4, 0},
                                      .scatter = 2.5f,
                                      .acceleration = {0, -7, 0},
                                      .size = 0.3f});
  addPositionalSound(object, "splash").playsAtOnce = true;
  removeAfter(object, 2);
}

void buildTombstone(SceneObject& object) {
  // The foot spans -0.65 to -0.45 in height and the slab ends at -0.6, so the two overlap and
  // leave no gap.
  addModel(object, "tombstone", [] {
    return Shape{roundedBox({0.9f, 1.2f, 0.3f}, 0.14f).paint(0x9AA7B4U),
                 box({1.2f, 0.2f, 0.6f}).paint(0x75828FU).move({0, -0.55f, 0})};
  });
  removeAfter(object, 240);
}

}  // namespace

void addEffectTemplates(Engine& engine) {
  engine.templates().add("Splash", buildSplash);
  engine.templates().add("Tombstone", buildTombstone);
}

SceneObject& addBubbles(SceneObject& creature) {
  SceneObject& bubbles = creature.addChild("effectBubbles", {0, 0.1f, 0.7f});
  bubbles.tag = kEffectsTag;
  bubbles.add<Particles>(ParticleStyle{.material = particleMaterial(creature.engine().assets(), "bubble", bubbleInk),
                                       .rate = 3,
                                       .life = 2,
                                       .area = Vec3(0.1f),
                                       .acceleration = {0, 0.9f, 0},
                                       .wobble = 0.08f,
                                       .size = 0.08f,
                                       .endSize = 0.16f});
  return bubbles;
}

SceneObject& addHitEffect(SceneObject& victim) {
  SceneObject& effect = victim.addChild("effectHit");
  addSparkles(effect, 14, 4, kSun, kCoral);
  effect.setActive(false);
  return effect;
}

SceneObject& addBiteEffect(SceneObject& predator) {
  // The child is therefore named "effectHit" on a predator too.
  return addHitEffect(predator);
}

SceneObject& addBlastEffect(SceneObject& mine) {
  SceneObject& effect = mine.addChild("blast");
  addSparkles(effect, 60, 12, kSun, kCoral);
  addPositionalSound(effect, "blast").playsAtOnce = true;
  effect.setActive(false);
  return effect;
}

SceneObject& addPredatorWake(SceneObject& predator) {
  // Keeps the tag and place that addBubbles gave; only the name tells this wake from a creature's
  // breath.
  SceneObject& wake = addBubbles(predator);
  wake.name = "effectTrails";
  return wake;
}

SceneObject& addRewardEffect(Scene& scene, std::string_view name) {
  SceneObject& effect = scene.add(std::string(name));
  addSparkles(effect, 40, 7, kFoam, kSun);
  addSound(effect, name);
  effect.setActive(false);
  return effect;
}

}  // namespace zul
