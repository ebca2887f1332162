/*
 * Keeps the table from id to identity, and carries calls, creations and destructions between
 * peers. A call or creation that starts here must pass the tests that receivers apply, and goes
 * out before it takes effect. One that arrives is tested again, and the host passes it on before
 * acting on it. The host also keeps buffered messages, until `remove` drops those of an instance
 * that goes. Ownership is read from the id itself, so numbering and permission rest on the same
 * arithmetic.
 */
#include "engine/net/replication.h"

#include <algorithm>

#include "engine/engine.h"

namespace zul {
namespace {

// Even ids are the host's, by serial number. Odd ids come in one block for each client, so that a client can create
// without asking, and can never have two instances at once. Within an instance, ids go up in twos.
constexpr std::uint32_t kLoaderSerial = 1;
constexpr std::uint32_t kFirstCreatedSerial = 64;
constexpr std::uint32_t kLargestFamily = 8;

// Tested before an instance is added, so one of eight members can still take the table from 16383
// to 16391.
constexpr size_t kMostIdentities = 16384;
constexpr int kMostBufferedOfClient = 64;

IdentityId hostId(std::uint32_t serial) {
  return IdentityId{2 * serial};
}

// Player 1 gets the odd ids 17 to 31 and player 2 those from 33 to 47. `ownerOf` divides by 16 to
// get back: 31 gives 1 and 33 gives 2.
IdentityId clientId(PlayerId player) {
  return IdentityId{2 * kLargestFamily * static_cast<std::uint32_t>(player) + 1};
}

IdentityId relative(IdentityId first, size_t place) {
  return IdentityId{static_cast<std::uint32_t>(first) + 2 * static_cast<std::uint32_t>(place)};
}

PlayerId ownerOf(IdentityId id) {
  const auto number = static_cast<std::uint32_t>(id);
  return number % 2 == 0 ? kHost : static_cast<PlayerId>(number / (2 * kLargestFamily));
}

// A parent comes before its children, and this order decides which member gets which id, so a
// template needs the same hierarchy on each peer.
void collectIdentities(const SceneObject& object, std::vector<Identity*>& found) {
  if (auto* identity = object.get<Identity>()) found.push_back(identity);
  for (const SceneObject* child : object.children()) collectIdentities(*child, found);
}

std::vector<Identity*> identitiesIn(const SceneObject& object) {
  std::vector<Identity*> found;
  collectIdentities(object, found);
  return found;
}

Sender toSender(Origin origin) {
  return {origin.player, ipText(origin.ip)};
}

}  // namespace

Identity* Replication::find(IdentityId id) const {
  const auto found = identities_.find(id);
  return found == identities_.end() ? nullptr : found->second;
}

Identity* Replication::find(IdentityId id, int levelPrefix) const {
  Identity* identity = find(id);
  // A loader is found under any prefix, so a call on it gets through even while two peers are in
  // different levels.
  return identity && (levelPrefix == session_.levelPrefix || identity->kind_ == Identity::Kind::LevelLoader) ? identity
                                                                                                             : nullptr;
}

void Replication::enrol(Identity& identity, IdentityId id, SceneObject& root) {
  identity.id_ = id;
  identity.owner_ = ownerOf(id);
  identity.levelPrefix_ = session_.levelPrefix;
  identity.root_ = root;
  identities_[id] = &identity;
}

void Replication::place(Identity& identity) {
  // The loader takes serial 1, which is id 2. Identities in a scene take the lowest free serial
  // from 2, so peers must place them in the same order for ids to match.
  std::uint32_t serial = kLoaderSerial;
  if (identity.kind_ == Identity::Kind::InScene) {
    for (++serial; find(hostId(serial));) ++serial;
  }
  enrol(identity, hostId(serial), identity.object());
  identity.family_ = {identity.id_};
}

void Replication::forget(const Identity& identity) {
  // `enrol` overwrites entries, so the id may belong to a newer identity by now, which must stay.
  if (find(identity.id_) == &identity) identities_.erase(identity.id_);
}

void Replication::spread(Buffered entry, PlayerId from, bool keep) {
  session_.broadcast(entry.message, from);
  if (keep && session_.isServer()) buffered.push_back(std::move(entry));
}

void Replication::route(const Identity& identity, const CallMessage& call, Bytes message, PlayerId from) {
  if (call.only == kNoPlayer) {
    return spread({call.id, identity.group, call.origin.player, std::move(message)}, from, call.buffered);
  }
  // A client reaches another client only through the host, which then sends to `only` directly.
  const PlayerId nextStop = session_.isServer() ? call.only : kHost;
  if (nextStop != from && call.only != session_.ownId()) session_.send(nextStop, Delivery::Reliable, message);
}

// A call goes out before it runs, here and in `receive`, so that whatever its handler sends arrives after it.
void Replication::call(Identity& identity, const CallMessage& call, bool includesSelf) {
  if (!identity.lifetime().alive) return;
  const Sender sender = toSender(session_.self());
  const RemoteCall* declared = identity.findCall(call.name);
  Bytes message = encode(call);
  // Running here what the others will drop would leave this peer with a world of its own.
  if (!declared || !declared->allows(sender, identity.owner_, call.arguments) || !decode(message)) {
    return engine_.log("The call " + call.name + " on " + identity.object().name + " was not sent");
  }
  if (call.id != IdentityId::None && sends(identity.group)) route(identity, call, std::move(message), kNoPlayer);
  if (includesSelf && (call.only == kNoPlayer || call.only == sender.player)) declared->run(sender, call.arguments);
}

void Replication::receive(Origin from, CallMessage call) {
  // The host stamps a call with the link it came by, whatever the client wrote. A client keeps the
  // origin that the host passed on, except for the host's own calls.
  if (session_.isServer() || call.origin.player == kHost) call.origin = from;
  const Sender sender = toSender(call.origin);
  Identity* identity = find(call.id, call.levelPrefix);
  const RemoteCall* declared = identity ? identity->findCall(call.name) : nullptr;
  if (!declared || !declared->allows(sender, identity->owner_, call.arguments)) return;
  if (session_.isServer()) {
    // Creations count too: with one creation and 63 calls kept, a client's next buffered call is
    // dropped outright, neither relayed nor run here.
    if (call.buffered && std::ranges::count(buffered, from.player, &Buffered::sender) >= kMostBufferedOfClient) return;
    Bytes stamped = encode(call);
    if (stamped.size() > kLargestMessage) return;
    route(*identity, call, std::move(stamped), from.player);
  }
  if (call.only == kNoPlayer || call.only == session_.ownId()) declared->run(sender, call.arguments);
}

IdentityId Replication::nextCreatedId() {
  // The same id each time, so `mayCreate` refuses a second instance while the first is in the
  // table.
  if (session_.ownId() != kHost) return clientId(session_.ownId());
  if (serialLevel_ != session_.levelPrefix) nextSerial_ = kFirstCreatedSerial;
  serialLevel_ = session_.levelPrefix;
  // Objects of an earlier level may still be about.
  for (std::uint32_t serial = nextSerial_; serial < nextSerial_ + kLargestFamily; ++serial) {
    // This also moves the loop's end, so it stops only after eight free serials in a row, room for
    // the largest instance. From 64 with 66 taken, it goes on over 67 to 74 and returns id 134.
    if (find(hostId(serial))) nextSerial_ = serial + 1;
  }
  return hostId(nextSerial_);
}

bool Replication::mayCreate(const CreateMessage& create) const {
  const auto& recipes = engine_.templates().all();
  if (create.levelPrefix != session_.levelPrefix || create.recipe >= recipes.size()) return false;
  if (create.id == IdentityId::None || find(create.id) || identities_.size() >= kMostIdentities) return false;
  const Creator creator = recipes[create.recipe].creator;
  // Judged by the id alone; `receive` makes sure that a client uses no id but its own.
  return creator == Creator::Anyone || (creator == Creator::Server && ownerOf(create.id) == kHost);
}

SceneObject& Replication::instantiate(const CreateMessage& create, PlayerId from) {
  const Template& recipe = engine_.templates().all()[create.recipe];
  return engine_.scene().create(recipe, create.pose, [&](SceneObject& root) {
    const std::vector<Identity*> members = identitiesIn(root);
    if (members.empty() || members.size() > kLargestFamily) fail(recipe.name + " has no identity, or too many");
    std::vector<IdentityId> family;
    for (size_t place = 0; place < members.size(); ++place) family.push_back(relative(create.id, place));
    for (size_t place = 0; place < members.size(); ++place) {
      enrol(*members[place], family[place], root);
      members[place]->family_ = family;
      members[place]->group = create.group;
    }
    // `nextCreatedId` does not use the serial up; this does, and three members move it from 64 to
    // 67. Client ids are odd and never match.
    if (create.id == hostId(nextSerial_)) nextSerial_ += static_cast<std::uint32_t>(members.size());
    // Before the instance comes to life and has calls of its own to send.
    if (from != kNoPlayer || sends(create.group)) {
      spread({create.id, create.group, ownerOf(create.id), encode(create)}, from, true);
    }
  });
}

SceneObject* Replication::create(const Template& recipe, const Pose& pose, int group) {
  if (session_.ownId() == kNoPlayer) return nullptr;
  const CreateMessage create{session_.levelPrefix, nextCreatedId(), static_cast<std::uint32_t>(recipe.index),
                             static_cast<std::uint8_t>(group), pose};
  if (mayCreate(create) && decode(encode(create))) return &instantiate(create, kNoPlayer);
  engine_.log(recipe.name + " was not created");
  return nullptr;
}

void Replication::receive(Origin from, const CreateMessage& create) {
  // The host may name any id, since it also relays the creations of other clients.
  if ((from.player == kHost || create.id == clientId(from.player)) && mayCreate(create)) {
    instantiate(create, from.player);
  }
}

void Replication::remove(Identity& identity, PlayerId from) {
  // Calls may be buffered under any member, so the whole family is searched, not just the id of
  // the creation.
  std::erase_if(buffered, [&](const Buffered& entry) { return std::ranges::count(identity.family_, entry.id) > 0; });
  // Serials start again with a new level, so the instance's own prefix keeps a late message from
  // destroying a newer instance with the same id.
  session_.broadcast(encode(DestroyMessage{identity.levelPrefix_, identity.id_}), from);
  (identity.root_ ? *identity.root_ : identity.object()).destroy();
}

void Replication::destroy(SceneObject& object) {
  if (!object.lifetime().alive) return;
  const std::vector<Identity*> members = identitiesIn(object);
  if (members.empty() || members.front()->id_ == IdentityId::None) return object.destroy();
  if (members.front()->kind_ != Identity::Kind::Created) fail(object.name + " was not made by a networked creation");
  // For a client that is not the owner nothing happens, not even locally, or its world would
  // differ from the others'.
  if (session_.isServer() || members.front()->isMine()) remove(*members.front(), kNoPlayer);
}

void Replication::receive(Origin from, const DestroyMessage& destroy) {
  Identity* identity = find(destroy.id, destroy.levelPrefix);
  // The scripts of a scene count on each other, and without its loader a client could never leave the match.
  if (!identity || identity->kind_ != Identity::Kind::Created) return;
  if (from.player == kHost || from.player == identity->owner_) remove(*identity, from.player);
}

}  // namespace zul
