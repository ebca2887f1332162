/*
 * Plays the tutorial in one go with key presses and adds pictures on the way. The player is set
 * down beside a prop, and the key that acts on it follows. Later lessons build on earlier ones, so
 * steps cannot be left out or moved freely.
 */
#include "gallery/screens/tours.h"
#include "game/tutorial/tutorial_players.h"
#include "game/tutorial/tutorial_trigger_object.h"

namespace zul {

// At a keyboard, jumping from prop to prop.
void tourTutorial(ContactSheet& sheet) {
  Viewer viewer(sheet.cellSize());
  Scene& scene = viewer.game.scene();
  viewer.game.open("-Tutorial");
  const auto press = [&](Key key) {
    for (const bool down : {true, false}) viewer.game.feed(KeyEvent{key, down});
    viewer.world.run(0.4);
  };
  const auto shoot = [&](const char* caption, double wait) {
    viewer.world.run(wait);
    sheet.add(std::string("tutorial: ") + caption, viewer.shoot());
  };
  const auto next = [&](const char* caption, double wait = 2) {
    // Enter takes 0.4 seconds of its own, so with the default wait the picture comes 2.4 seconds
    // after the key.
    press(Key::Enter);
    shoot(caption, wait);
  };
  const auto goTo = [&](const SceneObject& prop, float shortBy) {
    // Drops the prop's height and stops short along its forward direction: a prop at (4, -1, 7)
    // facing (0, 0, 1) with 1.5 gives (4, 0, 5.5).
    scene.find(kLocalPlayerName)->setPosition(prop.position() * Vec3(1, 0, 1) - prop.forward() * shortBy);
    viewer.world.run(0.1);
  };

  press(Key::Enter);
  shoot("swimming", 4);
  next("meters", 1);
  viewer.world.run(4);
  next("eating");
  goTo(*scene.find("Seaweed"), 1.5f);
  press(Key{'f'});
  next("pages");
  goTo(*scene.find("Coral Red"), 1);
  shoot("at the corals", 1);
  press(Key{'c'});
  goTo(*scene.find(TutorialTriggerObject::kPageName), 1);
  press(Key{'e'});
  next("log book", 3);
  press(Key::Tab);
  shoot("the book", 0);
  press(Key::Tab);

  next("crafting");
  const std::vector<SceneObject*> metals = scene.find("task5")->children();
  press(Key{'2'});
  goTo(*metals[0], 1);
  press(Key{'e'});
  // What is let go comes down where it is held, at the side: the pupil brings that over the other metal, lets go,
  // and swims up onto the pair to craft.
  SceneObject& pupil = *scene.find(kLocalPlayerName);
  // The offset of the metal from the pupil, measured while it is held. With the other metal at x =
  // 5 and an offset of 0.5, the pupil goes to 4.5, which brings the held one over 5.
  const Vec3 aside = metals[0]->position() - pupil.position();
  pupil.setPosition(metals[1]->position() * Vec3(1, 0, 1) - aside * Vec3(1, 0, 1));
  viewer.world.run(0.1);
  press(Key{'q'});
  pupil.setPosition(metals[1]->position() + kUp);
  viewer.world.run(0.1);
  press(Key{'c'});
  next("sword");
  goTo(*scene.find(TutorialTriggerObject::kSwordName), 1);
  press(Key{'e'});
  goTo(*scene.find("task6"), 2);
  scene.find(kLocalPlayerName)->lookAt(scene.find("Piranha")->position());
  shoot("a hit", 0.2);
  shoot("its coin", 2);
  // The coin has to be in the scene by now, so this must stay after the hit and the two seconds
  // that follow it.
  goTo(*scene.findAllTagged(kSilverCoinTag).at(0), 0);
  next("coins", 3);
}

}  // namespace zul
