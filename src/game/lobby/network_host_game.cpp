/*
 * Leads the host through the wizard's pages and starts the server at the end. The pad here and the
 * touch buttons in `onGui` write to the same strings, where empty means not yet chosen, and
 * `pageComplete` reads them to decide whether the player may go on. Each way of settling the
 * connection page goes through `setResult`. Only `startGame` copies the choices into the shared
 * state, once the server is running.
 */
#include "game/lobby/network_host_game.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/master/master_client.h"
#include "game/common/match_settings.h"
#include "game/lobby/listing.h"
#include "game/lobby/network_master_server.h"

namespace zul {
namespace {

constexpr std::array<std::string_view, 3> kPlayerAmounts = {"8", "16", "32"};

// Indexed by section less one, so the order is that of the pages in `Section`.
constexpr std::pair<const char*, const char*> kExplanations[] = {
    {"Testing Connection",
     "First your connection type will be tested, this will let you know if players can join your games."},
    {"Map Type", "Each map is slightly different, such as colours and environmental objects."},
    {"Size and Objects",
     "Powerfull devices will be able to handle more objects. You can spawn more in the options menu if you run out."},
    {"Enemies and Players",
     "Have an action packed game with lots of enemies and players. Or have a calm game to quietly build and explore."},
};

}  // namespace

// Without a listing there is nothing to test, so the result is set at once and the first page can
// be left.
void NetworkHostGame::onFirstFrame() {
  selection();
  if (listed()) return;
  if (staticV().banned()) {
    setResult("Your are banned.\n\nYour game will not be accessable to other players.\n\nPress next to continue.");
  } else {
    setResult(
        "Your are playing in Offline mode.\n\nYour game may not be accessable to other players.\n\nPress next to "
        "continue.");
  }
}

// Each opening tests anew, so a time-out of an earlier one must not speak for it.
void NetworkHostGame::onEnable() {
  if (listed()) testing_ = start(giveUpTesting());
}

// Clears every choice, so that the next opening starts blank. `section` needs no reset when `back`
// closes the wizard, since it does so only from the first page.
void NetworkHostGame::onDisable() {
  testing_.stop();
  testMessage = "Checking Connection..";
  connectionType = mapType = mapSize = mapObjects = enemyAmount = playerAmountS = "";
  doneTesting = false;
  header = "Game Setup";
}

Routine NetworkHostGame::giveUpTesting() {
  co_await seconds(12);
  // A result has come in already: `setResult` fills the connection type with blanks, which are not
  // empty.
  if (!connectionType.empty()) co_return;
  setResult(
      "Result: Error\n\nConnection problem.\nIf you continue now your game may not be accessable to other "
      "players\n\nPress next to continue");
}

void NetworkHostGame::TestConnection() {
  // Keeps `startGame` from asking for punch-through.
  useNat = false;
  setResult(
      "Result: Limited connectivity\n\nOnly a small amount of players can connect to you, and you may only be able to "
      "connect to a few games.\nCheck Bonus page connectivity option to see how you can improve this.\n\nPress next to "
      "continue");
}

void NetworkHostGame::setResult(std::string message) {
  testMessage = std::move(message);
  connectionType = kConnectionType;
  doneTesting = true;
}

// The values are pointers to the wizard's own strings, so writing through a choice changes the
// setting itself. Sections other than the size page get the crowd page's rows, so callers must
// rule out the first two pages beforehand.
std::array<NetworkHostGame::Choice, 2> NetworkHostGame::choices() {
  if (section == kSizePage) {
    return {{{"Map Size", &mapSize, kSizes, buttonSoundAlt}, {"Map Objects", &mapObjects, kSizes, buttonSound}}};
  }
  return {{{"Enemy Amount", &enemyAmount, kSizes, buttonSound},
           {"Maximum Players", &playerAmountS, kPlayerAmounts, buttonSoundAlt}}};
}

bool NetworkHostGame::pageComplete() {
  if (section == kConnectionPage) return doneTesting;
  if (section == kMapPage) return !mapType.empty();
  return std::ranges::none_of(choices(), [](const Choice& choice) { return choice.value->empty(); });
}

void NetworkHostGame::onFrame() {
  if (section == kMapPage) {
    cycle(mapType, kMapTypes, Button::Right, 1, buttonSound);
    cycle(mapType, kMapTypes, Button::Left, -1, buttonSoundAlt);
  } else if (section == kSizePage || section == kCrowdPage) {
    // Left and right work the upper row, up and down the lower one, so the pad needs no notion of
    // a selected row.
    const auto [upper, lower] = choices();
    cycle(*upper.value, upper.options, Button::Right, 1, buttonSound);
    cycle(*upper.value, upper.options, Button::Left, -1, buttonSound);
    cycle(*lower.value, lower.options, Button::Up, 1, buttonSoundAlt);
    cycle(*lower.value, lower.options, Button::Down, -1, buttonSoundAlt);
  }
}

// From no choice, forwards gives the first option and backwards the last.
void NetworkHostGame::cycle(std::string& value, std::span<const std::string_view> options, Button pad, int step,
                            const Template* click) {
  if (!debounced(input().pressed(pad))) return;
  create(click);
  const auto count = std::ssize(options);
  // An empty value is not found and gives `count`. With three options, backwards from there is (3
  // - 1 + 3) % 3 = 2, the last one, but forwards would be 1, hence the special case for the first.
  // Adding `count` keeps the sum from going negative: backwards from 0 also gives 2.
  const auto current = std::ranges::find(options, value) - options.begin();
  value = value.empty() && step > 0 ? options.front() : options[(current + step + count) % count];
}

void NetworkHostGame::turnTo(int page) {
  section = page;
  header = "Game Setup";
  mapTypeOBJ->setActive(page == kMapPage);
  mapSizeObjectsOBJ->setActive(page == kSizePage);
  enemiesPlayersOBJ->setActive(page == kCrowdPage);
  selection();
}

void NetworkHostGame::selection() {
  // The started section has no explanation, and its index would lie past the end of the table.
  if (section != kStarted) std::tie(perkTitle, perkMain) = kExplanations[section - kConnectionPage];
}

void NetworkHostGame::back() {
  create(buttonSoundBack);
  if (section != kConnectionPage) return turnTo(section - 1);
  header = "Exiting";
  // A player who is offline or banned has no game list to return to.
  if (!listed()) return engine().loadScene("-Menu");
  gameListOBJ->setEnabled(true);
  setEnabled(false);
}

void NetworkHostGame::next() {
  create(buttonSound);
  if (section == kCrowdPage) {
    startGame();
  } else {
    turnTo(section + 1);
  }
}

void NetworkHostGame::startGame() {
  SceneObject& loader = renewLevelLoader(scene(), *networkLevelLoad);
  // Cannot be empty here: the next button appears only on a complete page, and the amounts on
  // offer are all numbers.
  const int playerAmount = *parseInt(playerAmountS);
  if (!network().startServer(playerAmount, serverPort)) {
    // After a failed start the wizard stays on the crowd page with its choices intact, so the
    // player can try again. The message lasts until the page is turned.
    loader.destroy();
    perkTitle = "The game could not be started";
    perkMain = "Port " + toText(serverPort) + " is busy. Is this device already hosting a game?";
    return;
  }

  // Hides the objects of all three pages, and `onGui` draws nothing more.
  turnTo(kStarted);
  // The listing is built from the shared state, so this has to be filled before `registerListing`.
  StaticV& state = staticV();
  state.MapType = mapType;
  state.MapSize = mapSize;
  state.MapObjects = mapObjects;
  state.EnemyAmount = enemyAmount;
  state.ConnectionType = connectionType;
  if (useNat) engine().master().allowPunchThrough();
  registerListing(engine());
}

}  // namespace zul
