/*
 * Collects the calls that an object's scripts declare, and judges and runs them when they are sent
 * or arrive. The constructor walks the scripts, with `declaring_` marking whose turn it is, so
 * that `declare` can tie each call to its script. `run` tests no rules itself, so `allows` has to
 * come first.
 */
#include "engine/net/remote_calls.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/net/network.h"

namespace zul {

RemoteCall& RemoteCall::onlyIf(Check check) {
  checks_.push_back(std::move(check));
  return *this;
}

RemoteCall& RemoteCall::senderOwnsArgument(size_t index) {
  // `add` has filled `types_` before it returns the call, so a wrong index fails at declaration.
  if (index >= types_.size() || types_[index] != CallArgument(IdentityId::None).index()) {
    fail("that argument of " + name_ + " is no identity");
  }
  return onlyIf([index, &engine = script_->engine()](const Sender& sender, const CallArguments& arguments) {
    const Identity* named = engine.network().find(std::get<IdentityId>(arguments[index]));
    return named && named->owner() == sender.player;
  });
}

bool RemoteCall::allows(const Sender& sender, PlayerId owner, const CallArguments& arguments) const {
  if (from_ != From::Anyone && sender.player != (from_ == From::Server ? kHost : owner)) return false;
  // Types are compared before the checks run, so `std::get` with a declared type cannot throw in
  // them.
  return std::ranges::equal(types_, arguments, {}, {}, &CallArgument::index) &&
         std::ranges::all_of(checks_, [&](const Check& check) { return check(sender, arguments); });
}

void RemoteCall::run(const Sender& sender, const CallArguments& arguments) const {
  for (Script* script : script_->object().scripts()) script->ensureFirstFrame();
  // A first frame may have destroyed this script.
  if (script_->lifetime().alive) handler_(sender, arguments);
}

RemoteCalls::RemoteCalls(const SceneObject& object) {
  for (Script* script : object.scripts()) {
    declaring_ = script;
    script->declareCalls(*this);
  }
}

RemoteCall& RemoteCalls::declare(std::string name, From from) {
  if (find(name)) fail("the call " + name + " is declared twice on " + declaring_->object().name);
  RemoteCall& call = calls_.emplace_back();
  call.name_ = std::move(name);
  call.from_ = from;
  call.script_ = declaring_;
  return call;
}

const RemoteCall* RemoteCalls::find(std::string_view name) const {
  const auto call = std::ranges::find(calls_, name, &RemoteCall::name_);
  return call == calls_.end() ? nullptr : &*call;
}

}  // namespace zul
