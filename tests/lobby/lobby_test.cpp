/*
 * Takes players through the lobby on a simulated network with a main and a backup master server:
 * listing, filtering, joining, hosting through the wizard, and the cases where a service, host or
 * port fails. Most tests check what is drawn for Ann, while a separate onlooker asks the main
 * server what it really lists. The services must be stopped, or their test result set, before the
 * player step that is meant to notice it.
 */
#include <gmock/gmock.h>

#include "engine/master/master_client.h"
#include "game/common/names.h"
#include "game/lobby/network_level_load.h"
#include "support/test_services.h"

namespace zul {
namespace {

// The two leading spaces matter: a listing that lacks them is hidden by the filter, which is all
// that sets "Untested" apart.
constexpr const char* kComment = "  Marine\nS M L";

struct LobbyTest : testing::Test {
  // A listed server with no match behind it.
  TestGame& addListing(const std::string& name, const TestServices& services, const std::string& comment = kComment,
                       int allowedConnections = 8) {
    TestGame& host = world.addPlayer(name);
    // The address must be set before registering, as it decides which master server lists the
    // game.
    host.engine.master().setAddress(services.name, kMasterPort, kFacilitatorPort);
    EXPECT_TRUE(host.engine.network().startServer(allowedConnections, 25005));
    host.engine.master().registerHost(StaticV::gameName, name, comment);
    world.run(0.2);
    return host;
  }

  std::vector<HostRecord> listedGames() {
    // A fresh player for every call, so the answer owes nothing to a list that Ann loaded earlier.
    // It asks the main server alone, and an unanswered request looks the same as an empty list.
    MasterClient& master = world.addPlayer("Onlooker").engine.master();
    master.setAddress(world.main.name, kMasterPort, kFacilitatorPort);
    master.requestHostList(StaticV::gameName);
    world.run(0.5);
    return master.hostList();
  }

  bool comesToShow(std::string_view text, double seconds = 10) {
    return world.runUntil([&] { return game.shows(text); }, seconds);
  }

  // Declared before game, which refers to a player inside it; members are initialised in this
  // order.
  OnlineWorld world;
  TestGame& game = world.addPlayer("Ann");
};

TEST_F(LobbyTest, AGameHostedThroughTheWizardIsListedAndJoined) {
  goOnline(game);
  fillInWizard(game, "16");
  EXPECT_TRUE(game.control("Castle S S M 16"));
  game.press(Button::A);
  ASSERT_TRUE(entersMatch(game));

  TestGame& guest = world.addPlayer("Bob");
  goOnline(guest);
  world.run(1);
  EXPECT_TRUE(guest.control("filterOn") && guest.control("  Castle\nS S M") && guest.control("1/16"));
  guest.tap("Ann");
  ASSERT_TRUE(entersMatch(guest));
  EXPECT_EQ(guest.state().MapType, "Castle");
  // The host counts as a player: 1/16 before Bob joined, 2 now.
  EXPECT_EQ(listedGames().at(0).connectedPlayers, 2);

  game.state().MapType = "City";
  // Loading a level registers the game again, so the listing takes the new map and keeps its
  // sizes.
  game.scene().find<NetworkLevelLoad>(kLevelLoaderName)->LevelLoad();
  world.run(0.5);
  EXPECT_EQ(listedGames().at(0).comment, "  City\nS S M");
}

TEST_F(LobbyTest, BeginnersSeeTheHelpFirstAndTheFilterHidesForeignGames) {
  addListing("Ours", world.main);
  addListing("Untested", world.main, "Marine\nS M L");
  game.state().rank = 2;
  goOnline(game);
  EXPECT_TRUE(game.shows("Joining:"));
  game.press(Button::A);
  EXPECT_TRUE(game.control("Games: 2   Players: 2"));
  // Both games show at first; within a second the filter comes on by itself and leaves one.
  EXPECT_TRUE(comesToShow("Games: 1   Players: 1", 1));
  EXPECT_FALSE(game.control("Untested"));

  for (const Button button : {Button::Y, Button::X, Button::A}) game.press(button);
  world.run(2);
  EXPECT_TRUE(game.control("Untested")) << "the automatic filter runs only once";
}

TEST_F(LobbyTest, ThePadJoinsTheMarkedRowWhichStaysInView) {
  for (int i = 1; i <= 12; ++i) addListing("Host " + std::to_string(i), world.main);
  goOnline(game);
  world.run(1);
  game.press(Button::Up);
  // More presses than rows: the mark has to stop at row 12, so that one Up gives 11. If it wrapped
  // round, it would end elsewhere.
  for (int i = 0; i < 14; ++i) game.press(Button::Down);
  game.press(Button::Up);
  ASSERT_TRUE(game.control("Host 11"));
  EXPECT_EQ(game.control("markedRow")->rect.y, game.control("Host 11")->rect.y);
  game.press(Button::A);
  EXPECT_TRUE(game.shows("Connecting to Host 11.."));
}

TEST_F(LobbyTest, AFullGameIsRefusedByTheListOrByItsHost) {
  addListing("Full", world.main, kComment, 1);
  const TestGame& filling = addListing("Filling", world.main, kComment, 2);
  goOnline(game);
  game.tap("Full");
  EXPECT_TRUE(game.control("1/1") && game.control("Server\nfull"));
  // A limit of one is used up by the host, so the list refuses without starting a join. The level
  // loader exists only once a join has begun.
  EXPECT_FALSE(game.scene().find(kLevelLoaderName));

  // Two guests use up both connections. The list still lets Ann try, so this refusal comes from
  // the host.
  for (const char* name : {"Bob", "Cy"}) world.addPlayer(name).engine.network().connect({filling.ip, 25005});
  world.run(1);
  game.tap("Filling");
  EXPECT_TRUE(game.scene().find(kLevelLoaderName));
  EXPECT_TRUE(comesToShow("Server\nfull"));
}

TEST_F(LobbyTest, TheListSwitchesToTheBackupWhoseGamesCanBeJoined) {
  // Registered with the backup alone, so its row can appear only after the switch.
  addListing("Spare", world.backup);
  goOnline(game);
  world.network.setUnplugged(world.main.ip, true);
  ASSERT_TRUE(comesToShow("Switched to backup server", 15));
  ASSERT_TRUE(comesToShow("Spare"));
  EXPECT_TRUE(game.shows("Connection\nfailed")) << "a master server is no game";
  game.tap("Spare");
  EXPECT_TRUE(world.runUntil([&] { return game.engine.network().isClient(); }));
}

TEST_F(LobbyTest, TheListSwitchesOnlyTwiceInAVisit) {
  goOnline(game);
  world.main.stop();
  world.backup.stop();
  world.run(60);
  // Every switch turns the filter on again.
  game.press(Button::Y);
  // Both servers are down, so the first minute uses up the two switches. A third would turn the
  // filter on again, and filterOff would fail.
  world.run(60);
  EXPECT_TRUE(game.shows("Switched to backup server"));
  EXPECT_TRUE(game.control("filterOff"));
}

TEST(Lobby, AJoinOfAVanishedHostEndsWithItsReason) {
  for (const auto& [tester, text] : {std::pair("on", "Cannot\nconnect"), std::pair("", "Connection\nfailed")}) {
    // A new world for each round, as the tester must be set before anyone goes online. It decides
    // which of the two reasons the guest reads.
    OnlineWorld world;
    world.main.announcement.connectionTester = tester;
    TestGame& host = world.addPlayer("Ann");
    goOnline(host);
    fillInWizard(host);
    host.press(Button::A);
    TestGame& guest = world.addPlayer("Bob");
    goOnline(guest);
    // Removed after Bob has loaded the list, so the row is still there to tap but nobody answers.
    world.removeGame(host);
    guest.tap("Ann");
    EXPECT_TRUE(world.runUntil([&guest, wanted = text] { return guest.shows(wanted); })) << text;
  }
}

TEST_F(LobbyTest, WithTheServicesDownThePlayerHostsOfflineAndUnlisted) {
  world.main.stop();
  acceptTerms(game);
  // Started again before hosting, so that an empty list means the game was not registered, and not
  // that the service was down.
  world.main.start();
  game.press(Button::X);
  EXPECT_TRUE(game.shows("Your are playing in Offline mode."));
  fillInWizard(game);
  game.press(Button::A);
  EXPECT_TRUE(entersMatch(game));
  EXPECT_THAT(listedGames(), testing::IsEmpty());
}

TEST_F(LobbyTest, TheWizardSaysWhenThePortIsBusyAndCanTryAgain) {
  // Occupies the port that the wizard wants to open.
  auto squatter = game.engine.devices().sockets->open(25005, 1);
  goOnline(game);
  fillInWizard(game);
  game.press(Button::A);
  EXPECT_TRUE(game.shows("could not be started") && game.shows("Maximum Players"));
  EXPECT_THAT(listedGames(), testing::IsEmpty());

  // Frees the port. The wizard has kept its choices, so a single press tries again.
  squatter.reset();
  game.press(Button::A);
  EXPECT_TRUE(entersMatch(game));
  EXPECT_EQ(listedGames().size(), 1U);
}

TEST_F(LobbyTest, EachOpeningOfTheWizardShowsTheResultOfItsOwnTest) {
  world.main.announcement.connectionTester = "";
  goOnline(game);
  game.press(Button::R1);
  ASSERT_TRUE(game.shows("Result: Limited connectivity"));
  game.press(Button::B);
  world.run(12);
  game.press(Button::R1);
  EXPECT_TRUE(game.shows("Result: Limited connectivity"));
  // By now 25 seconds have passed since the first opening, so a late ending of that first test
  // would have shown up in place of the second result.
  world.run(13);
  EXPECT_TRUE(game.shows("Result: Limited connectivity"));
}

TEST_F(LobbyTest, ThePadCyclesEveryChoiceAndLeavingTheWizardForgetsThem) {
  world.main.announcement.connectionTester = "";
  goOnline(game);
  // The second A stays on Map Type because nothing is chosen yet. From a blank choice Left and
  // Down take the last value, Right and Up the first, and the ends join: Up from 32 gives 8. The
  // four spaces after the last Marine stand before four blank choices, which shows that leaving
  // cleared them.
  const std::pair<Button, const char*> steps[] = {
      {Button::R1, "Result: Limited connectivity"},
      {Button::A, "Map Type"},
      {Button::A, "Map Type"},
      {Button::Left, "Graveyard "},
      {Button::Right, "Marine "},
      {Button::A, "Map Size"},
      {Button::Left, "Marine L "},
      {Button::A, "Map Size"},
      {Button::Up, "Marine L S "},
      {Button::Up, "Marine L M "},
      {Button::A, "Enemy Amount"},
      {Button::Right, "Marine L M S "},
      {Button::Down, "Marine L M S 32"},
      {Button::Up, "Marine L M S 8"},
      {Button::B, "Map Size"},
      {Button::B, "Map Type"},
      {Button::B, "Testing Connection"},
      {Button::B, "Games: 0"},
      {Button::R1, "Result: Limited connectivity"},
      {Button::A, "Game Setup"},
      {Button::Right, "Marine    "},
  };
  for (const auto& [button, text] : steps) {
    game.press(button);
    // Stops at the first mismatch, since each step builds on the page reached before it.
    ASSERT_TRUE(game.shows(text)) << text;
  }
}

}  // namespace
}  // namespace zul
