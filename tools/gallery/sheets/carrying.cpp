/*
 * Shows creatures holding things in two settings. The studio half stages a creature with an item
 * built beside it and places the item by its own hold pose, without a match. The match half lets a
 * hosted game pick up, carry and let go of spawned items, and pictures them through the follow
 * camera. Each half fills and saves a sheet of its own.
 */
#include "content/models/creatures.h"
#include "content/templates/item_shapes.h"
#include "content/templates/world_templates.h"
#include "engine/net/network.h"
#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "gallery/viewer.h"
#include "game/world/item_state.h"

namespace zul {
namespace {

// Every creature holding a small find and a large piece, seen from where the follow camera is, behind and above.
void inTheStudio() {
  constexpr Vec3 kCamera{0, 3, -5};
  constexpr std::array kSmall{ItemId::Pearl,   ItemId::Metal,     ItemId::CoralPink, ItemId::BoomBox,
                              ItemId::Compass, ItemId::CraftPage, ItemId::Mine,      ItemId::Bone};
  constexpr std::array kLarge{ItemId::Wood,    ItemId::AtlantisSword, ItemId::FenceLong, ItemId::Chest,
                              ItemId::Trident, ItemId::Table,         ItemId::WindowLong};
  ContactSheet sheet("carrying", 6, {320, 240});
  for (int number = 1; number <= kCreatures; ++number) {
    // Both lists are indexed by remainder, over 8 and 7 entries, so they drift apart: creature 1
    // gets the metal and the Atlantis sword, creature 8 the pearl and the same sword.
    for (const ItemId carried : {kSmall[number % kSmall.size()], kLarge[number % kLarge.size()]}) {
      const ItemShape shape = *shapeOf(carried);
      sheet.studio.stage([&](SceneObject& stage) {
        addCreature(stage, number).wearSkin(number % kCreatureSkins + 1);
        ItemState item;
        SceneObject& held = stage.addChild("held");
        // buildPickup has to come first, since hold() reads the item that was handed to it.
        buildPickup(held, item, shape);
        held.setLocalPose(item.hold());
      });
      sheet.studio.camera->fieldOfView = 60;
      sheet.studio.look(kCamera, {});
      sheet.add(std::string(creatureName(number)) + " with " + std::string(shape.name), sheet.studio.shoot());
    }
  }
  sheet.save();
}

// In a match, through the follow camera of each preset, level and diving, with its name label.
void inAMatch() {
  const std::array<std::pair<int, const char*>, 3> kPresets{{{0, "Far Out"}, {1, "Up Close"}, {2, "The Void"}}};
  const std::array<std::pair<float, const char*>, 2> kPitches{{{0.0f, "level"}, {30.0f, "diving"}}};
  ContactSheet sheet("carrying_match", 6, {480, 320});
  Viewer viewer(sheet.cellSize());
  TestGame& game = viewer.game;
  dress(game, 0);
  startHosting(game, {.type = "Marine", .size = "S", .objects = "S", .enemies = "S"});
  enterMatch(game);
  clearSea(game);
  SceneObject& creature = creatureOf(game).object();
  const Vec3 home(0, 3, 0);
  for (const ItemId carried :
       {ItemId::Pearl, ItemId::Compass, ItemId::Bone, ItemId::Wood, ItemId::Table, ItemId::Trident}) {
    const ItemShape shape = *shapeOf(carried);
    const std::string name(shape.name);
    // The creature goes to home and the item to home less the centre of its body, so that this
    // centre lands on the creature: a centre at (0, 0.5, 0) puts the item at (0, 2.5, 0).
    placeCreature(game, home);
    // With the creature inside the body, which offers it at once.
    SceneObject& item = spawn(game, name, home - shape.body.centre);
    viewer.world.run(0.5);
    game.press(Button::A);
    viewer.world.run(1.5);
    for (const auto& [preset, presetName] : kPresets) {
      for (const auto& [pitch, pitchName] : kPitches) {
        game.state().cameraDistance = preset;
        hubOf(game).setCameraDistance();
        creature.setRotation(turnAbout(kRight, pitch));
        // Gives the follow camera time to reach the new distance and pitch before the picture.
        viewer.world.run(4);
        sheet.add(name + ", " + presetName + ", " + pitchName, viewer.shoot());
      }
    }
    // The loops end on preset 2 with a pitch of 30. The level pose and preset 0 are brought back
    // so that every item is let go in the same view.
    creature.setRotation({});
    game.state().cameraDistance = 0;
    hubOf(game).setCameraDistance();
    viewer.world.run(4);
    // Let go, it comes down where it was seen held.
    game.press(Button::B);
    viewer.world.run(1.5);
    sheet.add(name + ", let go", viewer.shoot());
    // Taken out of the sea so that it is not in reach when the next item is to be picked up.
    game.engine.network().destroy(item);
    viewer.world.run(0.5);
  }
  sheet.save();
}

}  // namespace

namespace sheets {

void carrying() {
  inTheStudio();
  inAMatch();
}

}  // namespace sheets
}  // namespace zul
