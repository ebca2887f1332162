#include "engine/core/text.h"
#include "engine/gui/screen_element.h"
#include "engine/input/input.h"
#include "gallery/contact_sheet.h"
#include "gallery/shoal.h"
#include "game/ingame/chat.h"
#include "game/player/network_players.h"

namespace zul::sheets {
namespace {

struct Page {
  const char* caption;
  std::vector<Button> presses;
  std::function<void()> prepare;
};

void tour(ContactSheet& sheet, Shoal& shoal, std::initializer_list<Page> pages) {
  for (const Page& page : pages) {
    if (page.prepare) page.prepare();
    for (const Button button : page.presses) {
      shoal.viewer.engine.input().feed(PadButtonEvent{button});
      shoal.run(0.2);
    }
    shoal.run(0.4);
    sheet.add(page.caption, shoal.viewer.shoot());
  }
}

void say(Engine& speaker, const char* line) {
  Chat& chat = *Shoal::hub(speaker).chat;
  chat.inputField = line;
  chat.submit();
}

void hostPages(ContactSheet& sheet, glm::ivec2 size) {
  using enum Button;
  Shoal shoal(size);
  Engine& engine = shoal.viewer.engine;
  StaticV& state = engine.shared<StaticV>();
  pauseMenu& hub = Shoal::hub(engine);
  state.quest = {Quest{"Craft and pickup a Fish Trap  "},
                 {"Use the rp chat command (roleplay).", QuestState::Done},
                 {"Rank up.", QuestState::RewardTaken}};
  const auto chatter = [&] {
    hub.chat->showLocally("Welcome to the sea! Be kind to each other.", kNoticeLine);
    say(engine, "fps");
    say(shoal.others[0], "help");
    say(shoal.others[1], "who wants to build a fort with me before the tide comes in? bring some wood");
    say(shoal.others[2], "rp gives shelly a high five");
    state.hasCompass = 1;
    hub.compass->setEnabled(true);
  };
  const auto perish = [&] {
    state.expCurrent = 999;
    hub.playerScript->ApplyPDamage(200);
    shoal.run(3.5);
  };
  tour(sheet, shoal,
       {{"HUD", {}, chatter},
        {"chat",
         {Left},
         [&] {
           hub.chat->inputField = "me! i have a long fence, two windows and a very pointy trident";
           shoal.run(3);
         }},
        {"tide help", {B, R2}},
        {"energy help", {L2}},
        {"compass help", {Select}},
        {"overview", {A}, [&] { shoal.run(2); }},
        {"match settings", {Menu, Down}, [&] { shoal.run(6); }},
        {"players", {Right}},
        {"maps", {Right}},
        {"graphics", {Down, Down}},
        {"low, no caustics", {Left, X}},
        {"high, with shadows", {Left, X, A}},
        {"controls", {Down}},
        {"stats", {Down}},
        {"quests", {Down, Down}},
        {"first recipes", {}, [&] { state.pagesFound = 8; }},
        {"recipes 2 and 3", {R1}},
        {"recipes 4 and 5", {R1}},
        {"recipes 6 and 7", {R1}},
        {"last recipe", {R1}},
        {"defeated", {}, perish}});
}

void guestPages(ContactSheet& sheet, glm::ivec2 size) {
  using enum Button;
  Shoal shoal(size, Shoal::Seat::Guest);
  tour(sheet, shoal, {{"guest: match settings", {Menu, Down}}, {"guest: players", {Right}}, {"guest: maps", {Right}}});
}

}  // namespace

// Every page of a match at 3:2, 16:9 and 20:9.
void screens() {
  for (const int width : {600, 711, 889}) {
    const glm::ivec2 size{width, 400};
    ContactSheet sheet("screens_" + toText(width), 3, size);
    hostPages(sheet, size);
    guestPages(sheet, size);
    sheet.save();
  }
}

}  // namespace zul::sheets
