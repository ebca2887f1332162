#include "game/world/trigger_object.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/net/network.h"
#include "game/ingame/pause_menu.h"
#include "game/world/recipes.h"

namespace zul {
namespace {

// When any of these leaves an object, its craft partner is forgotten.
constexpr std::string_view kPartingTags[] = {kPickupTag, kGoldCoinTag, kSilverCoinTag, kFoodTag, kUntagged, kEnemyTag};

constexpr float kCullingDistance = 120;
// A player crafts and eats what its creature touches on its own peer; elsewhere the creature shows a moment late. It
// touches a pickup as far as it sees itself touch one, up to 13 from its middle, and the largest pickup's middle lies
// up to 6 from its far corner.
constexpr float kReach = 20;
// How far from its carrier's origin an honest game holds an object, in the carrier's units: the far end of the largest
// pickup that the creature can touch.
constexpr float kGrip = 10;
// How far a carrier's copy on this peer can trail the creature itself: its top speed with a pad held aslant, over the
// second and a half by which a copy shows late on a slow line.
constexpr float kTrail = 20;

bool isAction(const Sender& /*sender*/, const CallArguments& arguments) {
  const int code = std::get<int>(arguments[0]);
  return code == TriggerObject::kPickUp || code == TriggerObject::kDrop;
}

// The game sends a world position only where the carrier's creature holds the object, or touches it to pick it up.
RemoteCall::Check heldNear(const Network& network, size_t carrier, size_t position) {
  return [&network, carrier, position](const Sender& sender, const CallArguments& arguments) {
    if (!TriggerObject::judgesPlaces(network, sender)) return true;
    const Identity* found = network.find(std::get<IdentityId>(arguments[carrier]));
    const Vec3 sent = std::get<Vec3>(arguments[position]);
    return found && glm::distance(found->object().position(), sent) <= kGrip + kTrail;
  };
}

// A position in the carrier's grip.
RemoteCall::Check inGrip(size_t position) {
  return [position](const Sender& /*sender*/, const CallArguments& arguments) {
    return glm::length(std::get<Vec3>(arguments[position])) <= kGrip;
  };
}

// The last argument, which is 1 for hidden and 0 for shown.
bool isShownOrHidden(const Sender& /*sender*/, const CallArguments& arguments) {
  const int hs = std::get<int>(arguments.back());
  return hs == 0 || hs == 1;
}

}  // namespace

void TriggerObject::declareCalls(RemoteCalls& calls) {
  // Only what lies within the carrier's reach is taken, held or let go. The host sees every object where it lies; a
  // newcomer may show one at its first place for a moment, and takes only what the host has passed on.
  const auto liesNear = [this](size_t carrier) {
    return [this, carrier](const Sender& /*sender*/, const CallArguments& arguments) {
      const Identity* found = network().find(std::get<IdentityId>(arguments[carrier]));
      return !network().isServer() ||
             (found && glm::distance(found->object().position(), object().position()) <= kGrip + kTrail);
    };
  };
  calls.add("action", &TriggerObject::action, From::Anyone)
      .senderOwnsArgument(1)
      .onlyIf(isAction)
      .onlyIf(heldNear(network(), 1, 2))
      .onlyIf(liesNear(1));
  calls.add("actionLocal", &TriggerObject::actionLocal, From::Anyone)
      .senderOwnsArgument(0)
      .onlyIf(inGrip(1))
      .onlyIf(liesNear(0));
  calls.add("setItem", &TriggerObject::setItem, From::Anyone)
      .senderOwnsArgument(0)
      .onlyIf(isShownOrHidden)
      .onlyIf(heldNear(network(), 0, 1))
      .onlyIf(liesNear(0));
  calls.add("setItemLocal", &TriggerObject::setItemLocal, From::Anyone)
      .senderOwnsArgument(0)
      .onlyIf(isShownOrHidden)
      .onlyIf(inGrip(1))
      .onlyIf(liesNear(0));
  calls.add("setPosition", &TriggerObject::setPosition, From::Server);
  calls.add("HideStatus", &TriggerObject::HideStatus, From::Anyone)
      .onlyIf([this](const Sender& sender, const CallArguments& arguments) {
        return mayHideOrShow(sender.player, std::get<int>(arguments[0]));
      });
  const auto withinReach = [this](const Sender& sender, const CallArguments& /*arguments*/) {
    return isWithinReach(sender.player);
  };
  calls.add("combineServer", &TriggerObject::combineServer, From::Anyone).onlyIf(withinReach);
  calls.add("actionEat", &TriggerObject::actionEat, From::Anyone).onlyIf(withinReach);
  calls.add("setMine", &TriggerObject::setMine, From::Server);
  // Every peer that sees a mine dropped tells the others to arm it, and every peer that sees something touch it
  // armed tells them to disarm it, so either may come from anyone.
  calls.add("mineActivate", &TriggerObject::mineActivate, From::Anyone)
      .onlyIf([this](const Sender& /*sender*/, const CallArguments& /*arguments*/) { return awaitsArming_; });
  calls.add("mineDeactivate", &TriggerObject::mineDeactivate, From::Anyone)
      .onlyIf([this](const Sender& sender, const CallArguments& /*arguments*/) {
        return (effectActive || liesDropped_) && isTouchedNear(sender);
      });
}

bool TriggerObject::judgesPlaces(const Network& network, const Sender& sender) {
  return network.isServer() || sender.player == network.ownId();
}

bool TriggerObject::isWithinReach(PlayerId player) const {
  return std::ranges::any_of(scene().findAllTagged(kPlayerTag), [&](const Ref<SceneObject>& creature) {
    const auto* identity = creature->get<Identity>();
    return identity && identity->owner() == player &&
           glm::distance(creature->position(), object().position()) <= kReach;
  });
}

void TriggerObject::onFirstFrame() {
  SceneObject& self = object();
  if (self.tag == kFoodTag) {
    growTimeOrigional = growTime;
    self.parent()->setParent(scene().find(kOtherParentName));
  } else {
    Parent = scene().find(kPickupParentName);
    self.name = itemName(self.name);
    self.setParent(Parent.get());
  }
  isServer = network().isServer();
  startingPos = self.position();

  if (staticV().MapSize == "L") {
    PauseMenu = scene().find<pauseMenu>(kHubName);
    repeat(5, 5, [this] { check(); });
  }
  repeat(5, 60, [this] { checkPosition(); });
  start(checkPositionOnceMore());
}

void TriggerObject::onContactEnter(SceneObject& other) {
  const SceneObject& self = object();
  if (other.tag == kMagicTag && self.tag == kFoodTag) growTime = 0.1f;
  rememberToucher(self, other);
  if (chestAnimation && toucherOf(other)) {
    if (chestAnimation->crossFade("ChestOpen")) object().get<AudioSource>()->play();
  }
  if (const int slot = recipeSlot(self.name, other.name, actionStatus != kFree)) {
    isCombineMix = slot;
    tempOBJCombine = other;
  }
  chanceCraftPage();
}

void TriggerObject::onContactLeave(SceneObject& other) {
  if (leaverOf(object(), other)) tempOBJ = nullptr;
  if (chestAnimation) chestAnimation->crossFade("ChestClose");
  if (std::ranges::count(kPartingTags, other.tag) > 0) forgetPartner();
  chanceCraftPage();
}

void TriggerObject::onPlayerConnected(PlayerId player) {
  start(updateJoiner(player));
}

// A carried object is announced by its carrier's owner instead.
Routine TriggerObject::updateJoiner(PlayerId player) {
  if (isServer && !same(object().position(), startingPos)) {
    co_await seconds(1);
    if (actionStatus == kFree) identity().callPlayer("setPosition", player, object().position(), object().rotation());
  }
  if (isServer && colliderSphere) {
    co_await seconds(0.2);
    if (effectActive) identity().callPlayer("setMine", player);
  }
  chanceCraftPage();
}

void TriggerObject::actionEat() {
  beEaten(*this);
}

// On large maps, far objects are not drawn.
void TriggerObject::check() {
  if (!PauseMenu || !PauseMenu->target || actionStatus != kFree || hidden) return;
  hideObject->setActive(glm::distance(object().position(), PauseMenu->target->position()) <= kCullingDistance);
  chanceCraftPage();
}

void TriggerObject::chanceCraftPage() {
  if (itemIs(object().name, kUnlocksPage) && random().integer(0, 5) == 0) pageRead = false;
}

// Frees an object that counts as carried although it lies still among the free ones.
void TriggerObject::checkPosition() {
  const SceneObject& self = object();
  if (self.name != "Mine" && same(self.position(), previousPosition) && Parent && self.parent() == Parent.get()) {
    setFree();
  }
  previousPosition = self.position();
}

Routine TriggerObject::checkPositionOnceMore() {
  co_await seconds(10);
  checkPosition();
}

}  // namespace zul
