#include "support/declared_calls.h"

#include <algorithm>

#include "engine/net/network.h"
#include "game/common/names.h"
#include "game/ingame/chat.h"
#include "game/lobby/network_level_load.h"
#include "game/player/network_players.h"
#include "game/player/network_players_dummy.h"
#include "game/world/network_enemy.h"
#include "game/world/tide_control.h"
#include "game/world/trigger_object.h"
#include "support/harness_error.h"
#include "support/match.h"

namespace zul {
namespace {

struct Kind {
  std::string_view name;
  // The script that makes an object one of this kind.
  bool (*carries)(const SceneObject& object);
};

template <class Carried>
bool carries(const SceneObject& object) {
  return object.get<Carried>() != nullptr;
}

// The first that an object carries names its kind. The kept inputs of the fuzzers choose calls by their place in the
// list that this order makes.
constexpr Kind kKinds[] = {{"world object", carries<TriggerObject>},
                           {"predator", carries<NetworkEnemy>},
                           {"creature", carries<NetworkPlayers>},
                           {"dummy", carries<NetworkPlayersDummy>},
                           {"tide", carries<TideControl>},
                           {"chat", carries<Chat>},
                           {"level loader", carries<NetworkLevelLoad>}};

}  // namespace

std::vector<DeclaredCall> declaredCalls() {
  TestWorld world;
  world.frameTime = 0.1;
  TestGame& host = world.addGame();
  startHosting(host);
  enterMatch(host);
  // The host's creature is there already, and a player has one at a time.
  for (const Template& recipe : host.engine.templates().all()) {
    if (recipe.creator == Creator::Server) host.engine.network().create(&recipe, {}, kWorldGroup);
  }

  std::vector<std::vector<DeclaredCall>> byKind(std::size(kKinds));
  host.scene().forEachRunning<Identity>([&](const Identity& identity) {
    const RemoteCalls calls(identity.object());
    if (calls.all().empty()) return;
    const Kind* kind = std::ranges::find_if(kKinds, [&](const Kind& some) { return some.carries(identity.object()); });
    if (kind == std::end(kKinds)) harnessFail(identity.object().name + " has calls and is of no known kind");
    std::vector<DeclaredCall>& listed = byKind[kind - std::begin(kKinds)];
    for (const RemoteCall& call : calls.all()) {
      if (std::ranges::find(listed, call.name(), &DeclaredCall::name) == listed.end()) {
        listed.push_back({kind->name, call.name(), call.from(), call.types()});
      }
    }
  });
  std::vector<DeclaredCall> all;
  for (std::vector<DeclaredCall>& listed : byKind) std::ranges::move(listed, std::back_inserter(all));
  return all;
}

}  // namespace zul
