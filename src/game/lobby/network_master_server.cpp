/*
 * Runs the lobby's list of games: it sets the master server's address, requests the hosts at
 * intervals, and leads on to the wizard or into a game. Enabling and disabling start and stop the
 * requests, so they rest while the wizard is open. If the master server cannot be reached, a
 * routine drops all connections and repeats the setup with a backup address. Messages to the
 * player pass through `statusMessage`.
 */
#include "game/lobby/network_master_server.h"

#include "engine/engine.h"
#include "engine/master/master_client.h"
#include "game/common/adverts.h"
#include "game/lobby/listing.h"
#include "game/lobby/network_host_game.h"

namespace zul {
namespace {

// From this rank on, the visit opens on the list with the filter coming on by itself, instead of
// on the help page.
constexpr int kRankWithoutHelp = 3;
constexpr int kMostBackupSwitches = 2;

constexpr std::pair<ConnectError, const char*> kErrorTexts[] = {
    {ConnectError::ConnectionFailed, "Connection\nfailed"},
    {ConnectError::TooManyPlayers, "Server\nfull"},
    {ConnectError::AlreadyConnectedToThisServer, "Disconnect and try again"},
    {ConnectError::AlreadyConnectedToAnotherServer, "Disconnect and try again"},
    {ConnectError::DirectConnectFailed, "Same Network error"},
    {ConnectError::NatTargetNotConnected, "Cannot\nconnect"},
    {ConnectError::NatTargetConnectionLost, "Cannot\nconnect"},
    {ConnectError::NatPunchThroughFailed, "Cannot\nconnect"},
    {ConnectError::Banned, "Banned"},
};

}  // namespace

void NetworkMasterServer::onCreate() {
  if (staticV().playOffline) return;
  // An address in the shared state takes precedence and goes with its own pair of ports.
  if (staticV().serverIP.empty()) {
    engine().master().setAddress(settings().masterServer, kBuiltInMasterPort, kBuiltInFacilitatorPort);
  } else {
    engine().master().setAddress(staticV().serverIP, kMasterPort, kFacilitatorPort);
  }
}

void NetworkMasterServer::onEnable() {
  scroll->setActive(true);
  scrollSetup->setActive(false);
  restartRefreshing();
}

void NetworkMasterServer::onFirstFrame() {
  StaticV& state = staticV();
  // Drops the settings of the previous match, as the shared state outlives the scene.
  state.MapType = state.MapSize = state.MapObjects = state.EnemyAmount = "";
  state.tideStatus = kLowTide;
  state.showGUI = state.showGUI2 = true;
  state.pauseMenuStatus = "none";

  // Neither kind of player can be listed, so the wizard opens at once and no hosts are requested.
  if (state.playOffline || state.banned()) {
    openWizard();
  } else {
    refreshHostList();
    if (state.rank >= kRankWithoutHelp) {
      listStatus = Page::List;
      start(autoFilter());
    }
  }
  showPenaltyVideo(*this, state.playOffline);
  showRandomVideo(*this);
}

void NetworkMasterServer::onFailedToConnect(ConnectError error) {
  // An error that is not in the table shows no message.
  for (const auto& [when, text] : kErrorTexts) {
    if (when == error) start(statusMessage(text));
  }
}

void NetworkMasterServer::onMasterServerUnreachable() {
  start(statusMessage("Switched to backup server"));
  // The count is not reset during the visit, so the third failure and later ones no longer start a
  // switch.
  if (buAttempts >= kMostBackupSwitches) return;
  ++buAttempts;
  start(buConnect());
}

void NetworkMasterServer::refreshHostList() {
  engine().master().requestHostList(StaticV::gameName);
}

void NetworkMasterServer::restartRefreshing() {
  refreshTimer.stop();
  // `buConnect` also comes here after its pauses, and a list that has been disabled by then must
  // not begin to poll.
  if (enabled()) refreshTimer = repeat(5, 10, [this] { refreshHostList(); });
}

void NetworkMasterServer::setFilter(bool on) {
  filterStatus = on;
  // The filter changes which rows are shown, so an old selection or scroll position could point at
  // another game or past the end.
  selected = 0;
  scrollViewVector = {0, 0};
}

void NetworkMasterServer::openWizard() {
  hostGameOBJ->setEnabled(true);
  scroll->setActive(false);
  scrollSetup->setActive(true);
  setEnabled(false);
}

void NetworkMasterServer::join(const HostRecord& host) {
  // One place is held back: with a limit of 8, a game with 7 connected players counts as full.
  const bool full = host.connectedPlayers >= host.playerLimit - 1;
  start(statusMessage(full ? "Server\nfull" : "Connecting to " + host.gameName + ".."));
  // Holds `waited` false for one second after a refusal and for three during a join.
  start(wait(full ? 1 : 3));
  if (full) return;
  renewLevelLoader(scene(), *networkLevelLoad);
  engine().master().join(host);
}

void NetworkMasterServer::leaveEverything() {
  engine().master().cancelJoin();
  network().disconnect();
  unregisterListing(engine());
  engine().master().clearHostList();
}

Routine NetworkMasterServer::statusMessage(std::string text) {
  // Emptied for a moment first, so that the same message shown twice in a row still blinks.
  networkStatus.clear();
  create(buttonSound);
  co_await seconds(0.1);
  networkStatus = text;
}

Routine NetworkMasterServer::autoFilter() {
  co_await seconds(1);
  firstOpen = false;
  setFilter(true);
}

Routine NetworkMasterServer::buConnect() {
  // Stopped before the address changes, so that no periodic request falls into the middle of the
  // switch. It is restarted once the backup is set.
  refreshTimer.stop();
  leaveEverything();
  co_await seconds(0.5);
  // As with the main server, an address in the shared state goes before the one in the settings.
  const std::string backup = staticV().serverBIP.empty() ? settings().backupMasterServer : staticV().serverBIP;
  engine().master().setAddress(backup, kMasterPort, kFacilitatorPort);
  co_await seconds(0.5);
  // No game answers there, so this attempt fails; a join replaces it if it is still going on.
  engine().master().join(ServiceAddress{backup, kMasterPort});
  co_await seconds(0.5);
  // Requests the list at once rather than waiting for the timer, which gives it a second to arrive
  // before the filter comes on.
  refreshHostList();
  restartRefreshing();
  start(autoFilter());
}

}  // namespace zul
