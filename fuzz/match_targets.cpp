#include "engine/net/network.h"
#include "fuzz/forger.h"
#include "fuzz/targets.h"
#include "game/common/names.h"
#include "game/ingame/chat.h"
#include "game/world/tide_control.h"
#include "support/match.h"

namespace zul {
namespace {

// Before a peer that sends no beats is dropped.
constexpr double kLongestAttack = 7;

// The two metals touch, so that they can be crafted.
constexpr std::pair<const char*, Vec3> kProps[] = {
    {"Metal", {2, 0, 0}},    {"Metal", {2, 0, 0.2f}},   {"Mine", {0, 0, 2}},     {"BoomBox", {-2, 0, 0}},
    {"Chest", {0, 0, -20}},  {"Craft Page", {0, 0, 0}}, {"Trident", {20, 0, 0}}, {"Seaweed", {0, 0, -2}},
    {"Angler", {-20, 0, 0}}, {"Dummy", {0, 0, 20}}};
constexpr Button kButtons[] = {Button::A, Button::B, Button::X, Button::Y, Button::R1, Button::Left, Button::Menu};

void enlist(const SceneObject& object, std::vector<IdentityId>& cast) {
  if (const auto* identity = object.get<Identity>()) cast.push_back(identity->id());
  for (const SceneObject* child : object.children()) enlist(*child, cast);
}

// A host amid one of everything that has calls of its own.
struct Stage {
  Stage() {
    world.frameTime = 0.1;
    startHosting(host, {.enemies = ""});
    enterMatch(host);
    Network& network = host.engine.network();
    for (const char* tag : {kPickupTag, kFoodTag}) {
      for (const Ref<SceneObject>& spawned : host.scene().findAllTagged(tag)) network.destroy(*spawned);
    }
    creatureOf(host).object().setPose({});
    for (const auto& [name, position] : kProps) {
      enlist(*network.create(host.engine.templates().named(name), {position}, kWorldGroup), cast);
    }
    const pauseMenu& hub = hubOf(host);
    cast.insert(cast.end(), {hub.tideControl->identity().id(), hub.chat->identity().id(), hub.playerScript->viewId,
                             host.scene().find<Identity>(kLevelLoaderName)->id(), kGuestsCreature});
    guest.state().bossIP = ipText(host.ip);
    startJoining(guest, host);
  }

  // Between the packets time passes, and the victim plays on.
  void attack(Choices& choices, TestGame& victim, Transport& transport, LinkId link, IdentityId own) {
    Forger forger(choices, victim.engine, cast, own);
    const double end = host.engine.clock().realNow + kLongestAttack;
    while (choices.remain() && host.engine.clock().realNow < end) {
      const int move = choices.byte() % 8;
      if (move == 7) victim.feed(PadButtonEvent{choices.among(kButtons)});
      move >= 6 ? world.step() : transport.send(link, Delivery::Reliable, forger.packet());
    }
    world.run(choices.seldom() ? 4.5 : 1.2);
  }

  static constexpr IdentityId kGuestsCreature{17};

  TestWorld world;
  TestGame& host = world.addGame();
  TestGame& guest = world.addGame();
  std::vector<IdentityId> cast;
};

// Whatever its host sent, a client goes back to the game list, whence its player may go on by the buttons that were
// pressed, or stays in one whole match of its own: one level loader, at most one creature of its own, and no
// identity twice.
void checkClientAfterAttack(TestGame& client, bool wasOnTheList) {
  // Long enough for a requested scene to load, and for a lost host to be noticed.
  for (int frame = 0; frame < 20; ++frame) {
    client.world.step();
    wasOnTheList = wasOnTheList || client.engine.sceneName() == "-List";
  }
  const std::string& scene = client.engine.sceneName();
  if (client.engine.network().state() == PeerState::Disconnected) {
    if (!scene.empty() && !wasOnTheList) fail("a client that lost its host stayed in " + scene);
    return;
  }
  if (!scene.empty() && scene != "-Scene") fail("a client in a match is in " + scene);
  int loaders = 0;
  int ownCreatures = 0;
  std::vector<IdentityId> identities;
  client.scene().forEachRunning<Identity>([&](const Identity& identity) {
    identities.push_back(identity.id());
    loaders += identity.object().name == kLevelLoaderName;
  });
  client.scene().forEachRunning<NetworkPlayers>([&](const NetworkPlayers& creature) {
    ownCreatures += creature.isMine && creature.object().name == kLocalPlayerName;
  });
  std::ranges::sort(identities);
  if (std::ranges::adjacent_find(identities) != identities.end()) fail("a client holds one identity twice");
  if (loaders != 1) fail("a client in a match has " + std::to_string(loaders) + " level loaders");
  if (ownCreatures > 1) fail("a client has " + std::to_string(ownCreatures) + " creatures of its own");
  if (scene == "-Scene" && !client.scene().find(kHubName)) fail("a client's match has no hub");
}

}  // namespace

void fuzzHost(ByteView input) {
  Stage stage;
  enterMatch(stage.guest);
  const Templates& templates = stage.host.engine.templates();
  const std::unique_ptr<Transport> transport = stage.world.network.addMachine(0x0b000001)->open(0, 1);
  const LinkId link = transport->connect({stage.host.ip, kMatchPort});
  while (!transport->poll()) stage.world.step();

  constexpr IdentityId kCreature{33};
  const auto creature = static_cast<std::uint32_t>(templates.named("Player")->index);
  transport->send(link, Delivery::Reliable,
                  WireWriter().block(encode(HelloMessage{.catalogue = catalogueSum(templates)})).bytes);
  stage.world.step();
  transport->send(link, Delivery::Reliable, WireWriter().block(encode(CreateMessage{1, kCreature, creature})).bytes);
  stage.world.step();
  if (!stage.host.engine.network().find(kCreature)) fail("the attacker did not get into the match");

  Choices choices(input);
  stage.attack(choices, stage.host, *transport, link, kCreature);
  transport->close(link);
  stage.world.run(0.7);
  if (!stage.host.engine.network().isServer()) return;
  for (TestGame* game : {&stage.host, &stage.guest}) {
    if (!game->engine.network().find(Stage::kGuestsCreature)) fail("the honest guest was driven out of the match");
    if (game->engine.network().find(kCreature)) fail("the attacker's creature has stayed behind");
  }
}

void fuzzClient(ByteView input) {
  // The in-memory network numbers its links from 1, the same at both ends.
  constexpr LinkId kGuestsLink = 1;
  Stage stage;
  Choices choices(input);
  if (choices.byte() % 4 == 3) {
    stage.world.run(0.1 * (choices.byte() % 8));
  } else {
    enterMatch(stage.guest);
    creatureOf(stage.guest).object().setPosition(choices.among(kProps).second);
  }
  bool wasOnTheList = false;
  stage.world.beforeFrame = [&] { wasOnTheList = wasOnTheList || stage.guest.engine.sceneName() == "-List"; };
  stage.attack(choices, stage.guest, *stage.host.engine.network().socket(), kGuestsLink, creatureOf(stage.host).viewId);
  checkClientAfterAttack(stage.guest, wasOnTheList);
}

}  // namespace zul
