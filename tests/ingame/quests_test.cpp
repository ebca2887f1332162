/*
 * Covers the log book and the quests kept in it. The first tests turn pages and claim a reward;
 * the EveryQuest tests then go through both quest arrays, put each quest into Bob's state, carry
 * out a deed and wait for the quest to be marked done. The deeds share one running match, so their
 * order matters and each has to leave the games usable for the next. The sea is cleared between
 * them to keep leftovers out of the way.
 */
#include <set>

#include "engine/core/text.h"
#include "engine/net/network.h"
#include "game/world/recipes.h"
#include "game/world/spawners.h"
#include "ingame/interface_fixture.h"
#include "world/recipe_rows.h"

namespace zul {
namespace {

using enum Button;
using LogBookTest = InterfaceTest;

TEST_F(LogBookTest, FoundPagesUnlockRecipesAndTheHintStandsOnTheFirstLockedRightPage) {
  const char* firstRecipes[] = {"Long wood", "Corner", "Chair", "Heater shield", "Compass", "Chest", "Boombox", "Bed"};
  guest.tap("log");
  for (const int found : {0, 3, 4, 7, 8}) {
    guest.state().pagesFound = found;
    for (int left = 0; left <= 8; left += 2) {
      SCOPED_TRACE(toText(found) + " found, at page " + toText(left));
      world.step();
      EXPECT_TRUE(guest.control(toText(left + 1) + " / 9"));
      for (int page = 1; page <= 8; ++page) {
        // Halving puts pages 2 and 3 on one spread; page 1 stands alone on the right of spread 0,
        // and page 8 on the left of the last.
        const bool open = page / 2 == left / 2 && page <= found;
        // The line break makes the name count only where it ends its line, not inside a longer
        // text.
        EXPECT_EQ(guest.shows(firstRecipes[page - 1] + std::string("\n")), open) << page;
        EXPECT_EQ(guest.scene().find("book/page" + toText(page)) != nullptr, open) << page;
      }
      // The right page is left + 1, so it is locked when found <= left. With four found, spread 4
      // shows page 4 beside the hint; with seven, the hint waits until spread 8; with eight it is
      // gone, although the book counts nine pages.
      EXPECT_EQ(guest.shows("Combine coral"), found <= left && found < 8);
      guest.tap(Vec2(860, 495));
    }
    // Must end on the first spread, since the next round expects 1 / 9 again.
    press(guest, {Left, Left, Left, Left, Left});
  }
}

TEST_F(LogBookTest, ThePadTurnsThePageAsItClosesTheBookWhileKeysDoOneThingEach) {
  // The first Right opens the book at 1 and the second closes it while turning to 3, which shows
  // at the next opening. The Right key turns to 5 with the book still open, so Tab is needed to
  // close it.
  press(guest, {Right, Right});
  EXPECT_TRUE(guest.control("symbolFin"));
  guest.press(Right);
  EXPECT_TRUE(guest.control("3 / 9"));
  guest.strike(Key::Right);
  guest.strike(Key::Tab);
  EXPECT_TRUE(guest.control("symbolFin"));
  guest.strike(Key::Tab);
  EXPECT_TRUE(guest.control("5 / 9"));
  guest.tap(Vec2(340, 495));
  EXPECT_TRUE(guest.control("3 / 9"));
}

TEST_F(LogBookTest, ARewardIsPaidOnceOnEveryPeer) {
  // Silver first, then gold.
  const auto coins = [](TestGame& game) {
    return std::pair(game.scene().findAllTagged(kSilverCoinTag).size(),
                     game.scene().findAllTagged(kGoldCoinTag).size());
  };
  placeCreature(guest, {0, 0, 0});
  guest.state().quest[0].text = "View tide information.";
  // An attempt to claim before the quest is done, which must offer nothing.
  press(guest, {Right, A});
  EXPECT_FALSE(guest.shows("reward"));
  guest.tap("log");
  press(guest, {R2, Right});
  EXPECT_TRUE(host.control("Bob completed a quest !"));
  guest.tap("Completed, Click for reward !");
  EXPECT_TRUE(guest.control("symbolFin"));
  // A second claim of the same quest. Had it paid again, the host would count more than the four
  // silver coins expected below.
  press(guest, {Right, A});
  EXPECT_TRUE(guest.control("1: Completed."));
  world.run(1.5);
  EXPECT_THAT(coins(host), testing::Pair(4, 0));
  // Looked up in the guest's scene, after the host's count, so the coins must exist on both.
  const Vec3 coin = guest.scene().findAllTagged(kSilverCoinTag).at(0)->position();
  EXPECT_TRUE(swimTo(guest, coin));
  EXPECT_GT(guest.state().expCurrent, 0);
}

// Bob does, one after the other, what each quest asks for.
struct EveryQuest : InterfaceTest {
  void expectCompletes(std::string_view quest, const std::function<void()>& deed) {
    SCOPED_TRACE(quest);
    // The quest goes into the third slot because the claiming deeds mark and collect the first
    // two. Health and energy are refilled so that the damage of one deed does not decide the next.
    guest.state().quest = {Quest{}, {}, {std::string(quest)}};
    guest.state().healthAmount = guest.state().energyAmount = 100;
    deed();
    // The long limit is for deeds that merely wait, such as the low tide.
    EXPECT_TRUE(world.runUntil([&] { return guest.state().quest[2].state == QuestState::Done; }, 125));
  }

  void take(std::string_view name) {
    // The quest speaks of a Sign, but what is spawned is one of its variants.
    const std::string_view variant = name == "Sign" ? "Sign Sun" : name;
    pickUp(guest, spawn(host, variant, {0, kFloor, 0}));
  }
  void eat(std::string_view food) {
    approach(guest, spawn(host, food, {0, 0, 0}).position(), "eat");
    guest.press(Y);
  }
  void claim(std::initializer_list<int> quests) {
    for (const int quest : quests) {
      // Marked done by hand, as only the claiming matters here. Claiming closes the book, so Right
      // opens it anew for each quest; A collects the first and X the second.
      guest.state().quest[quest].state = QuestState::Done;
      press(guest, {Right, quest == 0 ? A : X});
    }
  }
  void collect(const char* coin) {
    // Created directly in Bob's scene instead of being spawned by the host, as the other objects
    // are.
    guest.scene().create(*guest.engine.templates().named(coin), {{0, 0, 0}, {}});
    world.run(2);
    placeCreature(guest, {0, kLow, -7});
    swimUntil(guest, [&] { return guest.shows(" coin + "); });
  }

  // What the spawners scatter, and all that can be crafted from it.
  std::set<std::string, std::less<>> obtainable() {
    std::set<std::string, std::less<>> names;
    // Reads the running spawners, so it needs a host whose match has begun.
    host.scene().forEachRunning<randomSpawnerNetwork>([&](const randomSpawnerNetwork& spawner) {
      for (const Template* part : spawner.partsToUse) names.insert(itemName(part->name));
    });
    // Repeats until a pass adds no name. One pass is not enough, as a row may need the result of a
    // later row. The set only grows and the results are finite, so the loop ends.
    for (size_t before = 0; std::exchange(before, names.size()) != names.size();) {
      for (const RecipeRow& row : kRecipeRows) {
        if (names.contains(row.own) && names.contains(row.other)) names.emplace(row.result);
      }
    }
    return names;
  }
};

TEST_F(EveryQuest, APickupQuestNamesAnObtainableObject) {
  const auto names = obtainable();
  for (const std::string_view quest : SaveAndLoad::questsArray1) {
    // The name starts right behind the article: in a text ending in " a Rope", it is found by
    // skipping the three characters of " a ".
    const std::string_view article = contains(quest, " an ") ? " an " : " a ";
    const std::string name = removeAll(quest.substr(quest.find(article) + article.size()), "  ");
    // Stops the test here, since an object that nobody can obtain makes the quest impossible.
    ASSERT_TRUE(names.contains(name)) << name;
    expectCompletes(quest, [&] { take(name); });
    clearSea(host);
  }
}

TEST_F(EveryQuest, AnEventQuestHasADeedThatCompletesIt) {
  StaticV& bob = guest.state();
  const auto inMenu = [&](std::vector<std::string_view> controls) {
    // Copies the list, because the deed runs long after this call has returned. The menu is closed
    // at the end so that the next deed starts from the plain screen.
    return [this, controls] {
      guest.tap("optionsFalse");
      for (const std::string_view control : controls) guest.tap(control);
      guest.tap("optionsTrue");
    };
  };
  const auto saying = [&](const char* line) { return [this, line] { say(guest, line); }; };
  const auto eating = [&](const char* food) {
    // Runs while the table is being built; the eating itself waits for its turn.
    EXPECT_TRUE(obtainable().contains(food)) << food;
    return [this, food] { eat(food); };
  };
  const auto waiting = [] {};

  // The tides come first, as only the first of each counts.
  std::vector<std::pair<std::string, std::function<void()>>> deeds = {
      {"Survive a high tide.", [&] { world.run(120); }},
      {"Survive a low tide.", waiting},
      {"Munch on seaweed.", eating("Seaweed")},
      {"Munch on cake.", eating("Cake")},
      {"Munch on fish food.", eating("FishFlakes")},
      {"Munch on a fish cracker.", eating("FishCracker")},
      {"Surround sound BoomBoxes.", [&] { take("BoomBox"), guest.press(R1), take("BoomBox"); }},
      {"Craft any object.",
       [&] {
         // Two ropes half a unit apart, so that one lies within reach of the other for crafting.
         spawn(host, "Rope", {0, kFloor, 0.5f});
         approach(guest, spawn(host, "Rope", {0, kFloor, 0}).position(), "craft");
         guest.press(X);
       }},
      {"Clicked a compass.",
       [&] {
         // Select has no effect without a compass, so one is picked up first.
         take("Compass"), press(guest, {Select, A});
       }},
      {"View tide information.",
       [&] {
         press(guest, {R2, A});
       }},
      {"View energy and health info.",
       [&] {
         press(guest, {L2, A});
       }},
      {"Collect a gold Coin.", [&] { collect("CoinG"); }},
      {"Collect a silver Coin.", [&] { world.run(5), collect("CoinS"); }},
      {"Rank up.", [&] { bob.expCurrent = bob.expNeeded; }},
      {"Take a gasp of air.",
       [&] {
         EXPECT_TRUE(swimTo(guest, {0, 13.2f, 30}));
       }},
      {"Damaged by a weapon.",
       [&] {
         placeCreature(guest, {0, 0.4f, 12});
         pickUp(host, spawn(host, "Trident", {0, kFloor, 0}));
         // Bob starts at full health, so the first hit ends the swim. The host is then moved far
         // off to keep the trident from striking him again.
         swimUntil(host, [&] { return bob.healthAmount < 100; });
         placeCreature(host, {-40, 10, -40});
       }},
      {"Damaged by a mine.",
       [&] {
         take("Mine");
         drop(guest);
         // Takes the position from the mine itself, as it depends on where Bob let go of it.
         placeCreature(guest, {host.scene().find("Mine")->position().x, kLow, -9});
         world.run(2);
         swimUntil(guest, [&] { return bob.healthAmount < 50; });
       }},
      {"Witness a murder.", [&] { defeat(host), world.run(3), host.press(A); }},
      {"Sloth life, low energy.", [&] { bob.energyAmount = 25, inMenu({})(); }},
      {"Near death experience.",
       [&] {
         bob.healthAmount = 20, press(guest, {Right, Menu});
       }},
      {"View the Stats page.", inMenu({"Stats"})},
      {"Change your graphics.", inMenu({"Graphics", "High"})},
      {"View the object count.", inMenu({"Setup"})},
      {"Zoom in.", inMenu({"Controls", "Camera : Far Out"})},
      {"Change chat and name colour.",
       [&] {
         press(guest, {Left, Y, B});
       }},
      {"Say hello in the chat.", saying("well Hello there")},
      {"Use the rp chat command (roleplay).", saying("rp waves")},
      {"Use the time chat command.", saying("time")},
      {"Use the rank chat command.", saying("rank")},
      {"Use the fps chat command.", saying("fps")},
      {"Use the clear chat command.", saying("clear")},
      {"Use the help chat command.", saying("help")},
      {"Witness a high 5.", [&] { say(host, "high five"); }},
      {"Complete quest 1.", [&] { claim({0}); }},
      {"Complete quest 2.", [&] { claim({1}); }},
      {"Complete quest 1 and 2.",
       [&] {
         claim({1, 0});
       }},
  };
  for (const std::string_view map : kMapTypes) {
    deeds.emplace_back("Visit " + std::string(map) + " Map.", [this, map] {
      tap(host, {"optionsFalse", "Setup", "Maps", map}), reenter();
    });
  }
  // A failed ASSERT returns from this lambda alone; the deed that called it goes on.
  const auto leave = [&] {
    press(guest, {Menu, B});
    ASSERT_TRUE(reachesList(guest));
  };
  deeds.emplace_back("Join a game.", [&] { leave(), startJoining(guest, host), enterMatch(guest); });
  // Has to stay last: Bob now runs a match of his own and is no longer in the host's.
  deeds.emplace_back("Host a game.", [&] { leave(), startHosting(guest), enterMatch(guest); });

  // These views point into the strings of deeds, so nothing may be added to that list from here
  // on.
  std::vector<std::string_view> covered;
  for (const auto& [quest, deed] : deeds) {
    expectCompletes(quest, deed);
    covered.push_back(quest);
    clearSea(host);
  }
  // Order is free, but each quest must occur exactly as often as in the array: a new quest without
  // a deed fails here, and so does a deed whose quest was removed.
  EXPECT_THAT(covered, testing::UnorderedElementsAreArray(SaveAndLoad::questsArray2));
}

}  // namespace
}  // namespace zul
