/*
 * Pictures a match from the host's seat and then from a guest's. The host's three tours share one
 * viewer and one match, and each picks up where the one before stopped: from play, through the
 * menu, to the creature's defeat. The guest's tour builds its own viewer and goes through the
 * display settings before it opens the menu.
 */
#include "engine/gui/screen_element.h"
#include "gallery/screens/tours.h"
#include "gallery/shoal.h"
#include "game/ingame/chat.h"

namespace zul {
namespace {

using enum Button;

// Needs a gathered shoal, as chat lines come from games 1 to 3 of the world besides the viewer's
// own.
void tourHud(ContactSheet& sheet, Viewer& viewer) {
  TestGame& game = viewer.game;
  pauseMenu& hub = hubOf(game);
  const auto chatter = [&] {
    hub.chat->showLocally("Welcome to the sea! Be kind to each other.", kNoticeLine);
    say(game, "fps");
    say(*viewer.world.games[1], "help");
    say(*viewer.world.games[2], "who wants to build a fort with me before the tide comes in? bring some wood");
    say(*viewer.world.games[3], "rp gives shelly a high five");
    game.state().hasCompass = 1;
    hub.compass->setEnabled(true);
    // Clear of Shelly, who would otherwise touch it last.
    spawn(game, "Pearl", {0.7f, 0, 0.6f});
  };
  const auto startReply = [&] {
    // The reply is put straight into the field instead of being typed, and three seconds pass
    // before the page presses Left.
    hub.chat->inputField = "me! i have a long fence, two windows and a very pointy trident";
    viewer.world.run(3);
  };
  tour(sheet, viewer,
       {{"HUD, with a pearl in reach", chatter},
        {"carrying it", {}, {A}, 1},
        {"chat", startReply, {Left}},
        {"tide help", {}, {B, R2}},
        {"energy help", {}, {L2}},
        {"compass help", {}, {Select}},
        {"overview", [&] { viewer.world.run(2); }, {A}}});
  viewer.world.run(6);
}

void tourMenu(ContactSheet& sheet, Viewer& viewer) {
  StaticV& state = viewer.game.state();
  // One quest in its initial state, one done and one with its reward taken, so that the quests
  // page has all three cases to show.
  state.quest = {Quest{"Craft and pickup a Fish Trap  "},
                 {"Use the rp chat command (roleplay).", QuestState::Done},
                 {"Rank up.", QuestState::RewardTaken}};
  tour(sheet, viewer,
       {{"match settings", {}, {Menu, Down}},
        {"players", {}, {Right}},
        {"maps", {}, {Right}},
        {"graphics", {}, {Down, Down}},
        {"controls", {}, {Down}},
        {"stats", {}, {Down}},
        {"quests", {}, {Down, Down}},
        {"first recipes", [&] { state.pagesFound = StaticV::pagesMax; }},
        {"recipes 2 and 3", {}, {R1}},
        {"recipes 4 and 5", {}, {R1}},
        {"recipes 6 and 7", {}, {R1}},
        {"last recipe", {}, {R1}}});
}

void tourDefeat(ContactSheet& sheet, Viewer& viewer) {
  TestGame& game = viewer.game;
  const auto weaken = [&] {
    // tourMenu stops inside the menu, which its first page entered with this same button, so the
    // button is pressed again before the creature is hurt.
    game.press(Menu);
    game.state().energyAmount = 15;
    creatureOf(game).ApplyPDamage(70);
  };
  const auto perish = [&] {
    game.state().expCurrent = 999;
    creatureOf(game).ApplyPDamage(200);
  };
  tour(sheet, viewer, {{"hurt and hungry", weaken, {}, 2}, {"defeated", perish, {}, 4}});
}

void tourAsGuest(ContactSheet& sheet) {
  Viewer viewer(sheet.cellSize());
  TestGame& game = viewer.game;
  gatherShoal(game, Seat::Guest);
  // Makes the preparation of a page. The field is held by reference and written when the page is
  // reached, not when the list is built. Values stay set, so "with shadows" comes on top of the
  // high preset, and the camera pages keep the shadows.
  const auto setting = [&](int& option, int value) {
    return [&game, &option, value] {
      option = value;
      // Both are called whichever field has changed, so one helper serves the graphics and the
      // camera pages.
      hubOf(game).setGraphics();
      hubOf(game).setCameraDistance();
    };
  };
  StaticV& state = game.state();
  tour(sheet, viewer,
       {{"low preset", setting(state.quality, kLowQuality)},
        {"medium preset", setting(state.quality, kMediumQuality)},
        {"high preset", setting(state.quality, kHighQuality)},
        {"with shadows", setting(state.shadows, 1)},
        {"without caustics", setting(state.caustics, 1)},
        {"close camera", setting(state.cameraDistance, 1), {}, 2},
        {"farthest camera", setting(state.cameraDistance, 2), {}, 2},
        {"guest: match settings", {}, {Menu, Down}},
        {"guest: players", {}, {Right}},
        {"guest: maps", {}, {Right}}});
}

}  // namespace

void tourMatch(ContactSheet& sheet) {
  Viewer host(sheet.cellSize());
  gatherShoal(host.game);
  tourHud(sheet, host);
  tourMenu(sheet, host);
  // Last of the host's tours, since nothing here brings the creature back afterwards.
  tourDefeat(sheet, host);
  tourAsGuest(sheet);
}

}  // namespace zul
