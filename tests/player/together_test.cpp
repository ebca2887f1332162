/*
 * Links up to 32 simulated games in one world and checks that each shows the other players'
 * creatures as their owners have them. The Together fixture adds players with differing looks, the
 * first as host and the rest joining it, and gather waits until they have entered and been
 * announced. looksOf turns a creature into text, and everyoneSeesEveryone compares that text
 * between each owner and each viewer. The tests then disturb the match with delay and loss,
 * latecomers, leavers, map changes, a defeat, forged calls or odd looks, and compare again.
 */
#include <gmock/gmock.h>

#include "content/models/creatures.h"
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "game/lobby/network_level_load.h"
#include "game/player/network_customisation.h"
#include "support/match.h"

namespace zul {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;

// Everything that a player can see of a creature's look, in words.
std::string looksOf(const SceneObject& object) {
  // An inactive object hides its children too, so the whole branch adds nothing. The walk follows
  // child order, so two looks are equal only if the parts also come in the same order.
  if (!object.active()) return "";
  std::string words;
  if (const auto* model = object.get<MeshRenderer>()) {
    words += object.name + (model->material() ? ":" + model->material()->name : "") + " ";
  }
  if (const auto* trail = object.get<Trail>()) words += object.name + ":" + trail->material->name + " ";
  if (const auto* label = object.get<TextMesh>(); label && label->enabled()) {
    words += label->text + ":" + label->material->name + " ";
  }
  for (const SceneObject* child : object.children()) words += looksOf(*child);
  return words;
}

class Together : public testing::Test {
 protected:
  // No two are alike.
  TestGame& addPlayer() {
    TestGame& game = world.addGame();
    // Taken before the push_back, so the first player is number 0 and hosts. Characters repeat
    // after 17, but player 17 then has skin 3 where player 0 has skin 1, besides another name.
    const int number = static_cast<int>(players.size());
    StaticV& state = game.state();
    state.name = "Fish " + toText(number);
    state.character = 1 + number % 17;
    state.skin = 1 + number % 3;
    state.trailColour = 1 + number % 6;
    state.trailStyle = 1 + number % 5;
    state.accessory = (number + 1) % 31;
    state.colour = number % 12;
    // The look must be in the state before this call, and a test that wants other match settings
    // must fill them in before adding its first player.
    players.empty() ? startHosting(game, settings) : startJoining(game, *players.front());
    players.push_back(&game);
    return game;
  }

  void gather(int count) {
    for (int i = 0; i < count; ++i) addPlayer();
    for (TestGame* game : players) {
      // This assertion leaves only gather, not the test that called it. Earlier players are
      // checked again as well, which costs nothing once they are in.
      ASSERT_TRUE(world.runUntil([&] { return game->scene().find(kLocalPlayerName); }));
    }
    awaitAnnouncements(world);
  }

  // Checks the player count in two ways, by the hub's list and by tag, before comparing looks. It
  // stops at the first difference and names the viewer.
  AssertionResult everyoneSeesEveryone() {
    for (TestGame* viewer : players) {
      const size_t listed = hubOf(*viewer).playersArray.size();
      if (listed != players.size() || viewer->scene().findAllTagged(kPlayerTag).size() != listed) {
        return AssertionFailure() << viewer->state().name << " lists " << listed << " players";
      }
      for (TestGame* owner : players) {
        const NetworkPlayers* copy = creatureOn(*viewer, *owner);
        const std::string seen = copy ? looksOf(copy->object()) : "nothing";
        const std::string real = looksOf(creatureOf(*owner).object());
        // The name and the creature must also appear in the text, since two equally empty looks
        // would otherwise count as a match.
        if (seen != real || !contains(seen, owner->state().name) ||
            !contains(seen, creatureName(owner->state().character))) {
          return AssertionFailure() << viewer->state().name << " sees " << seen << "instead of " << real;
        }
      }
    }
    return testing::AssertionSuccess();
  }

  TestWorld world;
  MatchSettings settings;
  std::vector<TestGame*> players;
};

TEST_F(Together, ThirtyTwoPlayersSeeEachOtherSwimSmoothly) {
  world.frameTime = 1.0 / 30;
  world.network.conditions = {.delay = 0.01, .jitter = 0.005};
  settings = {.type = "Castle", .size = "M"};
  gather(32);
  EXPECT_TRUE(everyoneSeesEveryone());

  // Side by side, above everything that could be in the way, and every other one by touch.
  world.frameTime = 1.0 / 60;
  for (size_t i = 0; i < players.size(); ++i) {
    EXPECT_EQ(players[i]->state().MapType, "Castle");
    // Places the row at z = -90, three apart, from x = -45 to 48, which leaves the whole length of
    // the map ahead.
    creatureOf(*players[i]).object().setPose({Vec3(3 * i, 12, 0) - Vec3(45, 0, 90), {}});
    if (i % 2 == 0) players[i]->setAxis(Axis::Vertical, 1);
    if (i % 2 == 1) holdStick(*players[i], 0, *hubOf(*players[i]).moveJoystick, {0, 1});
  }
  world.run(1);
  TestGame& viewer = *players.back();
  for (int frame = 0; frame < 30; ++frame) {
    std::vector<float> before;
    for (TestGame* owner : players) before.push_back(creatureOn(viewer, *owner)->object().position().z);
    world.step();
    for (size_t i = 0; i < players.size(); ++i) {
      // The 60 turns a step into a speed and must match the frame time set above: 0.133 in one
      // frame is 8 a second.
      const float speed = (creatureOn(viewer, *players[i])->object().position().z - before[i]) * 60;
      ASSERT_NEAR(speed, 8, 1.5f) << "player " << i << " in frame " << frame;
    }
  }

  // Lets go of pads and sticks alike, so that the copies can be compared with creatures at rest.
  for (TestGame* game : players) game->feed(FocusLostEvent{});
  world.run(1);
  for (TestGame* owner : players) {
    const Vec3 place = creatureOf(*owner).object().position();
    EXPECT_NEAR(glm::distance(hubOf(*owner).cameraObj->position(), place), std::hypot(5, 3), 0.1f);
    for (TestGame* other : players) {
      const NetworkPlayers& copy = *creatureOn(*other, *owner);
      EXPECT_LT(glm::distance(copy.object().position(), place), 0.02f);
      // Each viewer's copy of a label must face that viewer's own camera, to within about 2.6
      // degrees.
      const Vec3 toCamera = glm::normalize(hubOf(*other).cameraObj->position() - copy.nameText->position());
      EXPECT_GT(glm::dot(copy.nameText->forward(), toCamera), 0.999f);
    }
  }
}

TEST_F(Together, JoinersAndLeaversKeepEveryListRight) {
  world.network.conditions = {.delay = 0.04, .jitter = 0.03, .loss = 0.05f};
  gather(3);
  world.run(6);
  // A colour chosen since the first frame must survive the next announcement.
  creatureOf(*players[1]).identity().call("colourSetup", To::All, std::string("hotpink"));
  gather(1);
  world.run(1);
  EXPECT_TRUE(everyoneSeesEveryone());
  // Player 3 joined after the colour was chosen, so this shows that a newcomer gets the changed
  // colour and not the first one.
  EXPECT_THAT(looksOf(creatureOn(*players[3], *players[1])->object()), testing::HasSubstr(":hotpink"));

  players[2]->engine.network().disconnect();
  // The leaver must go from this list too, because the comparison expects exactly these players.
  players.erase(players.begin() + 2);
  world.run(2);
  EXPECT_TRUE(everyoneSeesEveryone());
}

TEST_F(Together, AMapChangeWhileSomeoneIsJoiningLosesNobody) {
  world.frameTime = 1.0 / 30;
  world.network.conditions.delay = 0.05;
  gather(2);
  const std::pair<int, const char*> changes[] = {{1, "City"}, {5, "FishBowl"}, {8, "Tribute"}, {11, "Graveyard"}};
  for (const auto& [framesIntoTheJoin, map] : changes) {
    // Not gather, which would wait for the join to finish. At 30 frames a second the map changes
    // 0.03 to 0.37 seconds into the join, the first time before a message with its 0.05 seconds of
    // delay can arrive.
    addPlayer();
    for (int frame = 0; frame < framesIntoTheJoin; ++frame) world.step();
    players.front()->state().MapType = map;
    hubOf(*players.front()).networkLL->LevelLoad();
    world.run(9);
    EXPECT_TRUE(everyoneSeesEveryone()) << map;
    for (TestGame* game : players) EXPECT_EQ(game->state().MapType, map);
  }
}

TEST_F(Together, ALatecomerFindsOneTombstoneAndNoGhost) {
  gather(2);
  NetworkPlayers& fallen = creatureOf(*players[1]);
  players[1]->state().healthAmount = 0;
  world.run(1);
  gather(1);
  gather(1);
  // Player 0 saw the fall while players 2 and 3 came later, yet the three must agree: the fallen
  // creature is hidden and off the list, leaving three of four.
  for (TestGame* viewer : {players[0], players[2], players[3]}) {
    NetworkPlayers& copy = *creatureOn(*viewer, *players[1]);
    EXPECT_FALSE(copy.networkCustomisation->look.character(fallen.charNo).active());
    EXPECT_FALSE(copy.character->enabled());
    EXPECT_EQ(hubOf(*viewer).playersArray.size(), 3);
    SceneObject* tombstone = viewer->scene().find("Tombstone(Clone)");
    ASSERT_TRUE(tombstone);
    // Removing the first tombstone and searching again proves that there was just one.
    tombstone->destroy();
    EXPECT_FALSE(viewer->scene().find("Tombstone(Clone)"));
  }
}

TEST_F(Together, NobodyCanSpeakForAnotherPlayersCreature) {
  gather(3);
  TestGame& victim = *players[1];
  const std::string before = looksOf(creatureOf(victim).object());
  for (TestGame* forger : {players[0], players[2]}) {
    Identity& stolen = creatureOn(*forger, victim)->identity();
    stolen.call("NetworkSetup", To::Others, std::string("x"), std::string("red"), std::string("1,9,1,1,1,0"));
    stolen.call("remoteNameRankUpdate", To::Others, std::string("x"));
    stolen.call("colourSetup", To::Others, std::string("red"));
    stolen.call("playerDefeatedView", To::Others, 1, 2, stolen.id());
    stolen.call("dropExp", To::Others, int{kLargeReward});
    stolen.call("splashNetwork", To::Others);
    stolen.call("networkAT", To::Others, std::string("forged"));
    // Here the forger calls through its own creature and only names the victim's id as an
    // argument, so checking who owns the calling creature would not be enough.
    creatureOf(*forger).identity().call("playerDefeatedView", To::Others, 1, 2, stolen.id());
  }
  world.run(1);
  EXPECT_TRUE(everyoneSeesEveryone());
  // Needed besides the comparison above, which would also pass if the victim's own look had
  // changed along with its copies.
  EXPECT_EQ(looksOf(creatureOf(victim).object()), before);
  EXPECT_FALSE(victim.shows("forged"));
  for (TestGame* game : players) {
    EXPECT_FALSE(game->scene().find("Splash(Clone)") || game->scene().find("CoinG(Clone)"));
  }
}

TEST_F(Together, AnOddLookIsIgnoredOrFallsBack) {
  gather(2);
  world.run(5);
  const NetworkPlayers& copy = *creatureOn(*players[0], *players[1]);
  const auto looksAfter = [&](std::string style) {
    creatureOf(*players[1])
        .identity()
        .call("NetworkSetup", To::Others, std::string("New - rank: 1"), std::string("yellow"), style);
    world.run(1);
    return looksOf(copy.object());
  };
  const std::string before = looksOf(copy.object());
  // Too few fields, a word, a number too large for an int or a leading 0 discards the whole call:
  // not even the new name and colour are taken over.
  for (const char* style : {"", "1,2,3,1", "1,two,3,1,1,0", "1,2,99999999999,1,1,0", "0,2,3,1,1,0"}) {
    EXPECT_EQ(looksAfter(style), before) << style;
  }

  using testing::HasSubstr;
  // The second field is the creature and the third its skin, where 7 ends up as 3. Five fields
  // leave out the accessory, so the one from addPlayer stays: (1 + 1) % 31 = 2. The bracket keeps
  // accessory2 from matching accessory20.
  EXPECT_THAT(looksAfter("1,2,7,-1,2"), AllOf(HasSubstr("clownfish3"), HasSubstr("trail6"),
                                              HasSubstr("New - rank: 1:yellow"), HasSubstr("accessory2(")));
  EXPECT_THAT(looksAfter("1,2,2,2,2,30"), AllOf(HasSubstr("accessory30"), Not(HasSubstr("accessory2("))));
  // Creature -4 falls back to the first, the piranha, and 31 lies past the last accessory, 30.
  EXPECT_THAT(looksAfter("1,-4,2,2,2,31"), AllOf(HasSubstr("piranha2"), Not(HasSubstr("accessory31"))));
}

}  // namespace
}  // namespace zul
