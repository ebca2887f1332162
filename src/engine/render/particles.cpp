/*
 * Creates the particles of an effect and turns the living ones into sprites. Enabling resets the
 * timeline and the random seed; each collection then adds the births due since the last one, drops
 * what has expired and places the rest. Births come before expiry, so a particle whose life
 * already ended never reaches the sprites.
 */
#include "engine/render/particles.h"

#include "engine/engine.h"

namespace zul {
namespace {

Vec3 pointInCube(Random& random) {
  return {random.real(-1, 1), random.real(-1, 1), random.real(-1, 1)};
}

// Equal slices of height cut equal areas from a sphere, so a uniform height and angle favour no
// direction.
Vec3 anyDirection(Random& random) {
  const float height = random.real(-1, 1);
  const float angle = random.real(0, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace

void Particles::onEnable() {
  particles_.clear();
  start_ = nextBirth_ = engine().clock().now;
  burstDue_ = true;
  // The style counts too, or the layers of one effect would all fly the same ways.
  const float place = glm::dot(object().position() + Vec3(style.colour) + style.scatter, Vec3(7919, 104729, 1299709));
  // Mixing the frame with the place gives effects that start together in different spots different
  // seeds.
  random_ = Random(engine().clock().frame ^ std::hash<float>()(place));
}

float Particles::reach() const {
  return glm::length(style.area) + (glm::length(style.velocity) + style.scatter) * style.life +
         glm::length(style.acceleration) * style.life * style.life / 2 + std::max(style.size, style.endSize);
}

void Particles::collect(double now, float share, std::vector<Sprite>& sprites) {
  // The burst is dated to the start rather than to now, so an effect first seen late shows it
  // already aged.
  if (std::exchange(burstDue_, false)) {
    for (int i = 0; i < style.burst; ++i) emit(start_);
  }
  if (style.rate > 0) {
    const double end = style.duration > 0 ? std::min(now, start_ + style.duration) : now;
    // After a long time out of sight, births older than one life would expire at once, so they are
    // skipped. With a life of 2 and a gap of 60 seconds, only the last 2 are made up.
    nextBirth_ = std::max(nextBirth_, now - style.life);
    // At a rate of 10 and a share of 0.5, gaps run from 0.1 to 0.3 seconds, 0.2 on average.
    for (; nextBirth_ <= end; nextBirth_ += random_.real(0.5f, 1.5f) / (style.rate * share)) emit(nextBirth_);
  }
  std::erase_if(particles_, [&](const Particle& particle) { return now - particle.birth >= particle.life; });
  for (const Particle& particle : particles_) {
    sprites.push_back(spriteOf(particle, static_cast<float>(now - particle.birth)));
  }
}

void Particles::emit(double birth) {
  const auto varied = [&] { return 1 - random_.real(0, style.variety); };
  // Following particles are stored in the object's own axes, and `spriteOf` applies its current
  // pose; others have the pose at emission built in.
  const Pose frame = style.followsObject ? Pose{} : object().pose();
  particles_.push_back({
      .birth = birth,
      .life = style.life * varied(),
      .scale = varied(),
      .spin = random_.real(-style.spin, style.spin),
      .phase = random_.real(0, 2 * kPi),
      .origin = frame.position + frame.rotation * (style.area * pointInCube(random_)),
      .velocity = frame.rotation * (style.velocity + anyDirection(random_) * style.scatter * varied()),
  });
}

Particles::Sprite Particles::spriteOf(const Particle& particle, float age) const {
  // This is the integral of a velocity that decays exponentially. With a drag of 2, travel
  // approaches but never exceeds 0.5 seconds' worth of the first velocity.
  const float travel = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
  Vec3 position = particle.origin + particle.velocity * travel;
  if (style.followsObject) position = object().position() + object().rotation() * position;
  const float weave = particle.phase + age * 4;
  position += style.acceleration * (age * age / 2) + Vec3(std::sin(weave), 0, std::cos(weave * 0.7f)) * style.wobble;

  const float spent = age / particle.life;
  Colour colour = glm::mix(style.colour, style.endColour, spent);
  // Stays at full strength until two thirds of the life are spent, then falls evenly to 0.
  colour.a *= std::min(1.0f, (1 - spent) * 3);
  // A steady flow eases in as well; a burst should hit at once.
  if (particle.birth > start_) colour.a *= std::min(1.0f, spent * 10);
  return {position, lerp(style.size, style.endSize, spent) * particle.scale, particle.spin * age, colour};
}

}  // namespace zul
