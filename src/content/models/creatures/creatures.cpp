/*
 * Turns a creature number or a kind of predator into scene objects that swim, wear skins and, for
 * creatures, carry anchors for accessories. The species describes the model; its meshes, textures
 * and materials are gathered once into a stock, kept in the assets under a key, and every later
 * request for that key reuses it. Assembling then adds one renderer per part, all under a body
 * that the swim clip rocks and bobs, so whatever hangs from the body moves with it. Creature
 * numbers, skins and accessories count from 1, while the tables behind them count from 0.
 */
#include "content/models/creatures.h"

#include "content/models/creatures/accessories.h"
#include "content/models/kit/model.h"
#include "content/skins/name_colours.h"
#include "engine/engine.h"
#include "game/common/names.h"
#include "game/player/appearance.h"

namespace zul {
namespace {

// By creature number, from 1.
constexpr auto kSpecies =
    std::to_array<Species (*)()>({piranha, clownfish, seahorse, manta, turtle, shark, dolphin, seal, tuna, starfish,
                                  pufferfish, oyster, jellyfish, goldfish, eel, squid, orca});
// This checks the count but not the order. Swapping two species would still compile, yet the
// extents and the animation speeds are looked up by the same number and would then belong to the
// wrong creature.
static_assert(kSpecies.size() == kCreatures, "a creature without a species, or a species that no one can choose");

// By creature number, from 1, as the models test measures them from the models; a little larger, so that rounding
// leaves no vertex outside.
constexpr auto kExtents = std::to_array<std::array<CreatureExtent, kExtentSlices>>({
    {{{{-0.38f, -0.45f, 0.29f}, {0.38f, 0.51f, 0.85f}},
      {{-0.69f, -0.54f, -0.25f}, {0.67f, 0.70f, 0.30f}},
      {{-0.26f, -0.54f, -0.80f}, {0.26f, 0.62f, -0.24f}}}},  // piranha
    {{{{-0.38f, -0.40f, 0.18f}, {0.38f, 0.40f, 0.75f}},
      {{-0.74f, -0.44f, -0.36f}, {0.69f, 0.56f, 0.20f}},
      {{-0.33f, -0.38f, -0.91f}, {0.33f, 0.48f, -0.35f}}}},  // clownfish
    {{{{-0.27f, -0.84f, 0.16f}, {0.27f, 0.68f, 0.65f}},
      {{-0.47f, -0.88f, -0.23f}, {0.47f, 0.82f, 0.34f}},
      {{-0.48f, -0.74f, -0.55f}, {0.48f, 0.85f, -0.04f}}}},  // seahorse
    {{{{-0.72f, -0.24f, 0.13f}, {0.72f, 0.31f, 0.81f}},
      {{-1.08f, -0.23f, -0.54f}, {1.08f, 0.65f, 0.13f}},
      {{-0.04f, -0.15f, -1.22f}, {0.04f, 0.35f, -0.54f}}}},  // manta
    {{{{-0.70f, -0.26f, 0.21f}, {0.70f, 0.39f, 0.91f}},
      {{-1.01f, -0.39f, -0.32f}, {1.01f, 0.37f, 0.40f}},
      {{-0.51f, -0.29f, -0.93f}, {0.51f, 0.35f, -0.31f}}}},  // turtle
    {{{{-0.39f, -0.36f, 0.23f}, {0.39f, 0.36f, 0.85f}},
      {{-0.76f, -0.36f, -0.38f}, {0.80f, 0.73f, 0.24f}},
      {{-0.33f, -0.30f, -1.00f}, {0.33f, 0.56f, -0.48f}}}},  // shark
    {{{{-0.31f, -0.30f, 0.29f}, {0.31f, 0.40f, 0.93f}},
      {{-0.60f, -0.40f, -0.33f}, {0.60f, 0.74f, 0.30f}},
      {{-0.39f, -0.46f, -0.95f}, {0.39f, 0.77f, -0.32f}}}},  // dolphin
    {{{{-0.36f, -0.20f, 0.30f}, {0.36f, 0.48f, 0.88f}},
      {{-0.81f, -0.63f, -0.23f}, {0.81f, 0.39f, 0.27f}},
      {{-0.38f, -0.45f, -0.90f}, {0.38f, 0.32f, -0.30f}}}},  // seal
    {{{{-0.35f, -0.37f, 0.22f}, {0.35f, 0.37f, 0.83f}},
      {{-0.72f, -0.48f, -0.37f}, {0.73f, 0.55f, 0.23f}},
      {{-0.24f, -0.59f, -0.98f}, {0.24f, 0.59f, -0.38f}}}},  // tuna
    {{{{-0.73f, -0.69f, -0.01f}, {0.73f, 0.71f, 0.30f}},
      {{-0.84f, -0.80f, -0.23f}, {0.84f, 0.83f, 0.23f}},
      {{-0.73f, -0.69f, -0.26f}, {0.73f, 0.71f, 0.01f}}}},  // starfish
    {{{{-0.70f, -0.68f, 0.09f}, {0.74f, 0.53f, 0.62f}},
      {{-0.80f, -0.75f, -0.40f}, {0.80f, 0.56f, 0.18f}},
      {{-0.49f, -0.51f, -0.93f}, {0.50f, 0.52f, -0.36f}}}},  // pufferfish
    {{{{-0.61f, -0.70f, 0.12f}, {0.61f, 0.50f, 0.65f}},
      {{-0.67f, -0.65f, -0.30f}, {0.67f, 0.48f, 0.28f}},
      {{-0.56f, -0.47f, -0.69f}, {0.56f, 0.25f, -0.18f}}}},  // oyster
    {{{{-0.55f, -0.71f, 0.08f}, {0.55f, 0.67f, 0.62f}},
      {{-0.68f, -1.00f, -0.34f}, {0.68f, 0.71f, 0.27f}},
      {{-0.55f, -1.01f, -0.78f}, {0.55f, 0.63f, -0.17f}}}},  // jellyfish
    {{{{-0.53f, -0.41f, 0.16f}, {0.53f, 0.41f, 0.77f}},
      {{-0.76f, -0.53f, -0.32f}, {0.75f, 0.71f, 0.28f}},
      {{-0.60f, -0.42f, -0.85f}, {0.60f, 0.60f, -0.31f}}}},  // goldfish
    {{{{-0.43f, -0.16f, 0.03f}, {0.39f, 0.45f, 0.87f}},
      {{-0.35f, -0.39f, -0.73f}, {0.35f, 0.29f, 0.06f}},
      {{-0.35f, -0.20f, -1.57f}, {0.35f, 0.36f, -0.76f}}}},  // eel
    {{{{-0.76f, -0.70f, 0.04f}, {0.76f, 0.81f, 0.56f}},
      {{-0.79f, -0.72f, -0.25f}, {0.79f, 0.95f, 0.25f}},
      {{-0.31f, -0.75f, -0.56f}, {0.31f, 0.75f, -0.04f}}}},  // squid
    {{{{-0.66f, -0.42f, 0.22f}, {0.66f, 0.42f, 0.81f}},
      {{-0.74f, -0.44f, -0.37f}, {0.74f, 0.95f, 0.22f}},
      {{-0.45f, -0.34f, -0.95f}, {0.45f, 0.33f, -0.36f}}}},  // orca
});
// The rows must also stand in the order of kSpecies, which only the names beside them show.
static_assert(kExtents.size() == kCreatures, "a creature without its extent");

// The swim rates that a player's creature has at full speed, and that any creature has until it is told otherwise.
constexpr float kFullRate = 2.9f;
constexpr float kCruisingRate = 1.5f;

// The model's pieces from `first` up to `end`, one for each material.
MeshData piecesOf(MeshData whole, size_t first, size_t end) {
  // The mesh lists the starts of all its pieces but the first. With 0 in front and the number of
  // indices behind, piece i runs from starts[i] to starts[i + 1], so `end` may be at most the
  // number of pieces.
  std::vector<std::uint32_t> starts = std::move(whole.materialStarts);
  starts.insert(starts.begin(), 0);
  starts.push_back(static_cast<std::uint32_t>(whole.indices.size()));
  // All vertices are kept, even those that no remaining index uses, because the indices are copied
  // without renumbering.
  MeshData part{std::move(whole.vertices),
                {whole.indices.begin() + starts[first], whole.indices.begin() + starts[end]}};
  // The starts are counted from the part's own first index. With starts of 0, 300, 450 and 600,
  // pieces 1 and 2 become indices 300 to 600 and a single start at 150.
  for (size_t piece = first + 1; piece < end; ++piece) part.materialStarts.push_back(starts[piece] - starts[first]);
  return part;
}

Image paintSkin(const Species& species, const Coat& coat) {
  const Head& head = species.head;
  // The blush sits outwards and below the eye, measured in eye radii so that it scales with the
  // face. It is full within 0.35 of a radius from the cheek and gone at 0.85.
  const Vec3 cheek = head.eye() + Vec3(0.75f, -1.45f, 0.1f) * head.eyeRadius;
  return bakeHide(species.model(head).mesh, [&](const Spot& spot) {
    const float blush = ramp(glm::distance(spot.at, cheek), head.eyeRadius * 0.85f, head.eyeRadius * 0.35f);
    return species.paint(spot, coat).with(0xFF6F8CU, species.blush * blush);
  });
}

// What all models of one species share.
struct Stock {
  Species species;
  // For each skin a part has a list of materials, in the order of the pieces in its mesh.
  struct Part {
    const Mesh* mesh;
    std::array<std::vector<const Material*>, kCreatureSkins> skins;
  };
  std::vector<Part> parts;
};

Stock makeStock(Assets& assets, const Species& species) {
  Stock stock{species};
  const std::string name = "creature " + std::string(species.name);
  const size_t materials = species.finishes.size();
  // Part 0 takes the pieces that have finishes of their own, and each loose part takes one piece
  // after those. With one finish and three loose parts, part 0 is piece 0 and parts 1 to 3 are
  // pieces 1 to 3.
  for (size_t part = 0; part <= species.looseParts; ++part) {
    // The builder captures by value and so owns a copy of the species; the one that stockOf passes
    // in is a temporary. The texture's painter below copies it for the same reason.
    const auto build = [=] {
      return piecesOf(species.model(species.head).mesh, part ? materials + part - 1 : 0, materials + part);
    };
    stock.parts.push_back({assets.get<Mesh>(name + std::to_string(part), [&] { return Mesh{build}; })});
  }
  for (int skin = 0; skin < kCreatureSkins; ++skin) {
    const std::string skinName = std::string(species.name) + std::to_string(skin + 1);
    const Texture* texture =
        assets.get<Texture>(skinName, [&] { return Texture([=] { return paintSkin(species, species.coats[skin]); }); });
    // Where there are several, they are lettered, and the loose parts share one more.
    const auto material = [&](size_t index) {
      // The index one past the last finish stands for the loose parts, which borrow that last
      // finish. There must be at least one finish, or the subtraction wraps around.
      const Species::Finish finish = species.finishes[std::min(index, materials - 1)];
      // With two finishes skin 1 gets the letters a and b, and the loose parts c. With one finish
      // the letter is empty for both indices, so the loose parts ask for the same name as the body
      // and share its material.
      const std::string letter(materials > 1 ? 1 : 0, static_cast<char>('a' + index));
      return sharedMaterial(
          assets, {.name = skinName + letter, .texture = texture, .glow = finish.glow, .gloss = finish.gloss});
    };
    for (size_t index = 0; index < materials; ++index) stock.parts[0].skins[skin].push_back(material(index));
    for (size_t part = 1; part < stock.parts.size(); ++part) stock.parts[part].skins[skin] = {material(materials)};
  }
  return stock;
}

const Stock& stockOf(Assets& assets, const std::string& key, Species (*describe)()) {
  // The species is described only when the stock has to be made, so a key must always come with
  // the same function.
  return *assets.get<Stock>(key, [&] { return makeStock(assets, describe()); });
}

AnimationClip swimClip(const Species& species, SceneObject& body, float length, float speed) {
  const auto toAndFro = [&](AnimationTrack::Channel channel, Vec3 reach) {
    // The last key repeats the first, so the clip loops without a jump. Both tracks turn round at
    // half the length, which keeps the rocking and the bobbing in step.
    return AnimationTrack{&body, channel, {{0, reach}, {length / 2, -reach}, {length, reach}}};
  };
  return {.name = "swim",
          .length = length,
          .tracks = {toAndFro(AnimationTrack::Channel::EulerAngles, species.rock),
                     toAndFro(AnimationTrack::Channel::Position, species.bob)},
          .speed = speed};
}

// `fullSpeed` is the clip's speed at which the species makes its full number of strokes.
CreatureModel assemble(SceneObject& object, const Stock& stock, float fullSpeed, float startingSpeed) {
  CreatureModel model{&object};
  SceneObject& body = object.addChild("body");
  auto& animation = object.add<Animation>();
  // Dividing by the strokes makes the clip run through that many times per second at full speed.
  // With a full speed of 2.9 and 2 strokes it is 1.45 long. A factor that scales both speeds also
  // scales the length, so a creature starting at 1.5 to 2.9 makes about half its strokes whatever
  // the factor.
  animation.clips = {swimClip(stock.species, body, fullSpeed / stock.species.strokes, startingSpeed)};
  for (const Stock::Part& part : stock.parts) {
    // The first part is drawn by the body itself and the others by its children, so addCreature
    // can find the body through parts[0].
    auto& renderer = (model.parts.empty() ? body : body.addChild("part")).add<MeshRenderer>();
    renderer.mesh = part.mesh;
    renderer.animation = &animation;
    model.parts.push_back({&renderer, part.skins});
  }
  // Only now are all the parts listed, and wearSkin dresses just those in the list.
  model.wearSkin(1);
  return model;
}

}  // namespace

void CreatureModel::wearSkin(int skin) const {
  for (const Part& part : parts) part.renderer->materials = part.skins.at(skin - 1);
}

std::array<CreatureExtent, kExtentSlices> creatureExtent(int number) {
  // A number of 0 wraps to a huge index, and at() throws for it as it does for one past the end.
  return kExtents.at(number - 1);
}

std::string_view creatureName(int number) {
  // The species is gone when this returns, so its name has to refer to text that outlives it, such
  // as a literal.
  return kSpecies.at(number - 1)().name;
}

CreatureModel addCreature(SceneObject& parent, int number) {
  const std::string name = kModelPrefix + std::to_string(number);
  const Stock& stock = stockOf(parent.engine().assets(), name, kSpecies.at(number - 1));
  const float factor = kAniSpeed.at(number - 1);
  CreatureModel model = assemble(parent.addChild(name), stock, factor * kFullRate, factor * kCruisingRate);

  // Fittings that are the same share one anchor. Only hats differ from one accessory to the next.
  std::vector<std::pair<Fitting, SceneObject*>> fitted;
  const auto anchorFor = [&](int index) {
    const Mount mount = mountOf(index);
    const Species& species = stock.species;
    // Hats are fitted by how far they spread backwards, so a species may seat a wide one
    // differently from a narrow one. The other mounts have one fitting each.
    const Fitting fitting = mount == Mount::Hat ? species.hatFor(spreadOf(index)) : species.fitting(mount);
    const auto same = std::ranges::find_if(fitted, [&](const auto& pair) {
      const Fitting& other = pair.first;
      return other.position == fitting.position && other.size == fitting.size && other.pitch == fitting.pitch;
    });
    if (same != fitted.end()) return same->second;
    // Hanging from the body, the anchor follows its rocking and bobbing, and its scale turns the
    // accessory's units into the creature's.
    SceneObject& anchor = model.parts[0].renderer->object().addChild("anchor", fitting.position);
    anchor.setLocalRotation(turnAbout(kRight, fitting.pitch));
    anchor.setLocalScale(Vec3(fitting.size));
    fitted.emplace_back(fitting, &anchor);
    return &anchor;
  };
  // The empty first entry lets an accessory's number serve directly as its index.
  model.anchors = {nullptr};
  for (int index = 1; index <= kAccessories; ++index) model.anchors.push_back(anchorFor(index));
  return model;
}

CreatureModel addPredator(SceneObject& parent, Predator kind) {
  struct Kind {
    const char* name;
    Species (*species)();
    float scale;
  };
  // The rows are picked by the enumerator's value, so they must keep the order of Predator.
  constexpr Kind kKinds[] = {{"angler", angler, 2.2f}, {"serpent", serpent, 2.2f}, {"wild piranha", wildPiranha, 1.5f}};
  const Kind& chosen = kKinds[static_cast<int>(kind)];
  SceneObject& object = parent.addChild("mesh");
  object.setLocalScale(Vec3(chosen.scale));
  // With both speeds at 1 the clip starts at the species' full strokes. Predators get no anchors.
  return assemble(object, stockOf(parent.engine().assets(), chosen.name, chosen.species), 1, 1);
}

std::vector<const Material*> labelMaterials(Assets& assets) {
  std::vector<const Material*> materials;
  for (const NameColour& label : kNameColours) {
    // One material per name colour, in table order, so an index into kNameColours fits this list
    // too.
    materials.push_back(sharedMaterial(assets, {.name = label.name, .colour = rgb(label.colour)}));
  }
  return materials;
}

}  // namespace zul
