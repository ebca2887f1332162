/*
 * Assembles creatures out of components. `buildPlayer` and `buildDummy` are registered as the
 * builders of two templates, and the `add...` functions each attach one part, such as the look,
 * the sounds or the feelers, and return it for the builder to store in its scripts. Order matters
 * in `buildPlayer`: the look must exist before its label and trails are used, and the feelers
 * before the height mark and the sight that refer to them. Much of what is attached starts hidden
 * or disabled.
 */
#include "content/templates/player_templates.h"

#include "content/models/creatures.h"
#include "content/models/effects.h"
#include "content/models/kit/model.h"
#include "content/models/kit/pattern.h"
#include "content/skins/skins.h"
#include "content/sounds/sounds.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "game/player/height_mark.h"
#include "game/player/network_customisation.h"
#include "game/player/network_players.h"
#include "game/player/network_players_dummy.h"
#include "game/player/pose_sync.h"
#include "game/player/rotation_constraint.h"
#include "game/player/sight_feelers.h"

namespace zul {
namespace {

template <size_t Count>
void fillSounds(std::array<const Clip*, Count>& clips, Assets& assets, const std::string& stem) {
  int number = 0;
  // Clips are numbered from 1, and the size of the array decides how many there must be: three
  // entries ask for the stem with 1, 2 and 3.
  for (const Clip*& clip : clips) clip = sound(assets, stem + toText(++number));
}

CreatureLook::Model addWearableModel(SceneObject& parent, int number) {
  const CreatureModel model = addCreature(parent, number);
  // The lambda holds its own copy of `model`, because it is called after this function has
  // returned. The feeler boxes go along, so that they can be fitted to the same creature number.
  return {model.object, [model](int skin) { model.wearSkin(skin); }, model.anchors, feelOf(number)};
}

void buildPlayer(SceneObject& object) {
  Engine& engine = object.engine();
  object.tag = kPlayerTag;
  object.add<Identity>();
  object.add<NetworkITPlayer>();
  addRotationLimits(object);

  auto& player = object.add<NetworkPlayers>();
  auto& customisation = object.add<NetworkCustomisation>();
  customisation.networkPlayers = player;
  customisation.look = addCreatureLook(object);
  player.networkCustomisation = customisation;
  // The label's object is reached through the text mesh that `addCreatureLook` has just made, so
  // this cannot move above that call.
  player.nameText = customisation.look.textMesh->object();
  player.textColour = labelMaterials(engine.assets());

  // Nobody bumps into a creature that cannot be seen yet.
  player.character = object.add<CharacterController>(kCreatureRadius);
  player.character->setEnabled(false);
  // The boxes of creature 1, although no model has been added yet. `addFeelers` leaves them
  // enabled, hence the loop that follows.
  customisation.look.feelers = addFeelers(object, 1);
  for (const Ref<Collider>& feeler : customisation.look.feelers) feeler->setEnabled(false);
  // Turns the sign of the pitch speed. Doing it a second time would undo it.
  player.rotationSpeed = stickUpSwimsUp(player.rotationSpeed);
  // The mark and the sight each get their own list of references to the same colliders. A feeler
  // added to or removed from one list later does not show in the others.
  player.heightMark = addHeightMark(object, customisation.look.feelers);
  player.sight = addSight(object, customisation.look.feelers);

  player.sounds = addCreatureSounds(object);
  player.skin = menuSkin(engine);
  // Finds the child by the name that `addCreatureLook` gave it; the two strings must stay the
  // same.
  player.effectTrails = object.findChild("effectTrails");
  player.effectBubbles = addBubbles(object);
  player.effectHit = addHitEffect(object);
  player.tombStone = engine.templates().named("Tombstone");
  player.splash = engine.templates().named("Splash");
  player.coinS = engine.templates().named("CoinS");
  player.coinG = engine.templates().named("CoinG");
}

void buildDummy(SceneObject& object) {
  object.add<Identity>();
  object.add<Collider>(Collider::sphere(0.8f), Collider::Kind::Solid);
  addPracticeDummy(object);
  auto& dummy = object.add<NetworkPlayersDummy>();
  dummy.effectHit = addHitEffect(object);
  dummy.coinS = object.engine().templates().named("CoinS");
  dummy.coinG = object.engine().templates().named("CoinG");
}

}  // namespace

std::vector<Collider::Shape> feelOf(int number) {
  std::vector<Collider::Shape> boxes;
  for (const CreatureExtent& slice : creatureExtent(number)) {
    // Corners become a size and a middle: from -0.2 to 0.6 is 0.8 long, centred on 0.2.
    boxes.push_back(Collider::box(slice.high - slice.low, (slice.low + slice.high) / 2.0f));
  }
  return boxes;
}

std::vector<Ref<Collider>> addFeelers(SceneObject& creature, int number) {
  std::vector<Ref<Collider>> feelers;
  for (const Collider::Shape& box : feelOf(number))
    feelers.emplace_back(creature.add<Collider>(box, Collider::Kind::Feeler));
  return feelers;
}

void addPlayerTemplates(Engine& engine) {
  engine.templates().add("Player", buildPlayer, Creator::Anyone);
  engine.templates().add("Dummy", buildDummy, Creator::Server);
}

CreatureLook addCreatureLook(SceneObject& creature) {
  CreatureLook look;
  look.modelParent = creature;
  // Stores only the way to make a model. No model is added here, so the creature has none until
  // this is called.
  look.addModel = addWearableModel;

  SceneObject& trails = creature.addChild("effectTrails");
  trails.tag = kEffectsTag;
  for (int choice = 1; choice <= CreatureLook::kTrails; ++choice) {
    // Choices count from 1 and the arrays from 0. All the trails are made now and switched off, so
    // choosing one later needs no building.
    look.trail[choice - 1] = addTrail(trails, choice);
    look.trail[choice - 1]->object().setActive(false);
    look.trailM[choice - 1] = trailStyleMaterial(creature.engine().assets(), choice);
  }

  look.textMesh = creature.addChild("nameText", {0, 1.2f, 0}).add<TextMesh>();
  look.textMesh->setEnabled(false);
  return look;
}

CreatureSounds addCreatureSounds(SceneObject& creature) {
  Assets& assets = creature.engine().assets();
  CreatureSounds sounds;
  sounds.source = creature.add<AudioSource>();
  sounds.source->positional = true;
  fillSounds(sounds.SoundHit, assets, "SoundHit");
  fillSounds(sounds.SoundItem, assets, "SoundItem");
  fillSounds(sounds.health, assets, "health");
  sounds.SoundPickup = sound(assets, "SoundPickup");
  sounds.SoundDrop = sound(assets, "SoundDrop");
  sounds.SoundCombine = sound(assets, "SoundCombine");
  sounds.EatNom = sound(assets, "EatNom");
  sounds.EatGobble = sound(assets, "EatGobble");
  sounds.EatMunch = sound(assets, "EatMunch");
  return sounds;
}

SceneObject& addHeightMark(SceneObject& creature, std::vector<Ref<Collider>> feelers) {
  // The pixels of the picture's side.
  constexpr int kSide = 64;
  // Solid out to this share of the radius, and fading from there to the rim.
  constexpr float kCore = 0.3f;
  Assets& assets = creature.engine().assets();
  // The distance from the middle is doubled, so it is 1 at the middle of each side and about 1.41
  // in the corners. The corners thus lie beyond the rim, and the mark is round.
  const Texture* spot =
      paintedTexture(assets, "height mark", kSide,
                     [](Vec2 uv) { return Ink(1, 1, 1, ramp(glm::distance(uv, Vec2(0.5f)) * 2, 1, kCore)); }, {});
  SceneObject& mark = creature.addChild("heightMark");
  auto& decal = mark.add<Decal>();
  decal.material = sharedMaterial(
      assets,
      {.name = "height mark", .colour = rgb(0x061A2C), .texture = spot, .blend = Blend::Transparent, .glow = 1});
  auto& script = mark.add<HeightMark>();
  script.decal = decal;
  script.feelers = std::move(feelers);
  mark.setActive(false);
  return mark;
}

SceneObject& addSight(SceneObject& creature, std::vector<Ref<Collider>> feelers) {
  SceneObject& sight = creature.addChild(kSightName);
  sight.tag = kSightTag;
  auto& script = sight.add<SightFeelers>();
  for (int part = 0; part < SightFeelers::kSteps; ++part) {
    // The size of 0.1 is only a start: the boxes are made in advance, one for each step, and stay
    // disabled here. The child is switched off as well, so enabling the boxes is not enough by
    // itself.
    script.sight.emplace_back(sight.add<Collider>(Collider::box(Vec3(0.1f)), Collider::Kind::Feeler));
    script.sight.back()->setEnabled(false);
  }
  script.feelers = std::move(feelers);
  sight.setActive(false);
  return sight;
}

void addRotationLimits(SceneObject& creature) {
  // Even the turn of the longest frame leaves the nose short of straight up, where the angles would flip.
  creature.add<RotationConstraint>(ConstraintAxis::X, -60, 60);
  // Leaves next to no roll, a quarter either way against the 60 that the pitch is given.
  creature.add<RotationConstraint>(ConstraintAxis::Z, -0.25f, 0.25f);
}

}  // namespace zul
