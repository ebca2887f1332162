/*
 * Sets up a match of five games in one world, with names, looks and places taken from one table.
 * Games are dressed before the match starts and placed after all have entered. The host starts
 * first, because the guests join it.
 */
#include "gallery/shoal.h"

#include "game/ingame/chat.h"
#include "game/player/appearance.h"
#include "game/world/tide_control.h"

namespace zul {
namespace {

struct Member {
  const char* name;
  Appearance look;
  int rank;
  int colour;
  Vec3 position;
  float heading;
};

constexpr auto kMembers = std::to_array<Member>({
    {"Pip", {2, 1, 1, 1, 23}, 7, 0, {0, 0, 0}, 0},
    {"Bruno", {6, 1, 2, 2, 1}, 12, 1, {-3, 0, 0.6f}, 125},
    {"Shelly", {5, 1, 3, 3, 5}, 5, 9, {3, 0, 0.8f}, 230},
    {"Inky", {16, 1, 4, 4, 12}, 16, 8, {-2, 0.1f, 4.4f}, 160},
    {"Coral", {9, 2, 5, 5, 2}, 3, 0, {2.2f, 0.2f, 4.6f}, 215},
});

}  // namespace

void dress(TestGame& game, size_t member) {
  // at() throws for a member outside the table, here 5 or more.
  const Member& chosen = kMembers.at(member);
  StaticV& state = game.state();
  state.name = chosen.name;
  state.character = chosen.look.character;
  state.skin = chosen.look.skin;
  state.trailColour = chosen.look.trailcolour;
  state.trailStyle = chosen.look.trailstyle;
  state.accessory = chosen.look.accessory;
  state.rank = chosen.rank;
  state.colour = chosen.colour;
}

void gatherShoal(TestGame& game, Seat seat) {
  TestWorld& world = game.world;
  while (world.games.size() < kMembers.size()) world.addGame();
  for (size_t i = 0; i < kMembers.size(); ++i) dress(*world.games[i], i);

  // For a guest's seat the world's second game hosts, and the given game joins it like the others.
  TestGame& host = seat == Seat::Host ? game : *world.games[1];
  startHosting(host);
  enterMatch(host);
  for (const auto& guest : world.games) {
    if (guest.get() == &host) continue;
    startJoining(*guest, host);
    enterMatch(*guest);
  }
  awaitAnnouncements(world);
  for (size_t i = 0; i < kMembers.size(); ++i)
    placeCreature(*world.games[i], kMembers[i].position, kMembers[i].heading);
}

void raiseTide(TestGame& host) {
  // Sent through the tide control's network identity to all, so the tide is set by a call and not
  // by a change to the host alone.
  hubOf(host).tideControl->identity().call("setTide", To::All, kHighTide);
}

void say(TestGame& speaker, const char* line) {
  Chat& chat = *hubOf(speaker).chat;
  chat.inputField = line;
  chat.submit();
}

}  // namespace zul
