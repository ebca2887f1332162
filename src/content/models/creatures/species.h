#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "content/models/creatures.h"
#include "content/models/creatures/anatomy.h"

namespace zul {

// The colours of one skin.
struct Coat {
  Ink back;
  Ink belly;
  Ink fin;
  Ink mark;
  // Laid over the back in the mark's colour, so that skins differ by more than their hue.
  enum class Markings { None, Dots, Freckles, Stripes, Blotches } markings = Markings::None;
};

// Where accessories go. Each kind has its own unit of length, which the creature's size at that place decides.
enum class Mount { Hat, Eyes, Nose, Chin, Back, Count };

struct Fitting {
  Vec3 position;
  float size = 1;
  // Degrees, nose down.
  float pitch = 0;
};

// One kind of animal.
struct Species {
  std::string_view name;
  Head head;
  Shape (*model)(const Head&);
  Ink (*paint)(const Spot&, const Coat&);
  std::array<Coat, kCreatureSkins> coats;
  // Swim cycles a second at full speed.
  float strokes = 2.2f;
  // How the whole body turns (degrees) and shifts to either side in each cycle, hat and all.
  Vec3 rock{0, 4, 0};
  Vec3 bob;
  // The fittings that are left out follow from the head.
  Fitting back;
  std::optional<Fitting> hat;
  // How far behind the hat's middle, in its units, the back is clear of fins. A hat that spreads further is made
  // smaller, so that its brim stays in front of the fin.
  float hatRoom = 9;
  std::optional<Fitting> nose;
  std::optional<Fitting> chin;
  // The gloss and glow of each of the model's materials.
  struct Finish {
    float gloss = 0.35f;
    float glow = 0.15f;
  };
  std::vector<Finish> finishes{Finish{}};
  // So many pieces of the model follow those materials, each with a renderer of its own.
  size_t looseParts = 0;
  // How pink the cheeks are, 0..1.
  float blush = 0.5f;

  Fitting fitting(Mount mount) const;
  // Where a hat goes that spreads `spread` of its units backwards: smaller, if it would reach the fin.
  Fitting hatFor(float spread) const;
};

// The back with its markings, shaded down to the belly.
Ink countershaded(const Spot& spot, const Coat& coat, float bellySlope = -0.25f, float soft = 0.04f);
// From the back's colour at the root to the fin's at the edge, with rays.
Ink rayed(const Spot& spot, const Coat& coat);

Species piranha(), clownfish(), tuna(), pufferfish(), goldfish(), eel();
Species shark(), manta(), dolphin(), orca(), seal(), turtle();
Species seahorse(), starfish(), oyster(), jellyfish(), squid();
Species angler(), serpent(), wildPiranha();

}  // namespace zul
