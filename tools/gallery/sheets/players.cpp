/*
 * Follows one player through a match with others and photographs the moments on a two-column
 * sheet. The steps build on one another: state, position and camera preset carry over from shot to
 * shot, so moving a step changes the pictures after it. Input is fed as events, with time run in
 * between for the game to act on it.
 */
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "game/player/network_players.h"

namespace zul::sheets {

void players() {
  const glm::ivec2 screen{854, 480};
  ContactSheet sheet("players", 2, screen);
  Shoal shoal(screen);
  Engine& engine = shoal.viewer.engine;
  StaticV& state = engine.shared<StaticV>();
  pauseMenu& hub = Shoal::hub(engine);
  const auto shoot = [&](const char* caption, double wait) {
    shoal.run(wait, true);
    sheet.add(caption, shoal.viewer.shoot());
  };
  const auto setCamera = [&](int preset) {
    // The hub's method takes no argument, so the preset travels through the shared state and must
    // be written first.
    state.cameraDistance = preset;
    hub.setCameraDistance();
  };

  engine.network().create(engine.templates().named("Pearl"), {{1, 0, 0.5f}, {}}, kWorldGroup);
  shoot("within reach", 0.2);
  engine.input().feed(PadButtonEvent{Button::A});
  shoal.run(0.1);
  engine.input().feed(PadAxisEvent{Axis::Vertical, 1});
  engine.input().feed(PadAxisEvent{Axis::RightH, 0.3f});
  shoot("swimming off with it", 1.5);
  engine.input().feed(FocusLostEvent{});

  Shoal::place(engine, {0, 1, 0}, 0);
  setCamera(1);
  shoot("up close", 3);
  setCamera(2);
  state.energyAmount = 15;
  hub.playerScript->ApplyPDamage(70);
  shoot("from afar, hurt and hungry", 2);

  setCamera(0);
  state.healthAmount = 100;
  Shoal::place(engine, {0, 9, 0}, 0);
  shoot("high up", 2);
  Shoal::place(engine, {0, 13, 0}, 0);
  shoot("at the surface", 1);
  sheet.save();
}

}  // namespace zul::sheets
