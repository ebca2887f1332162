#pragma once

#include <deque>
#include <tuple>
#include <variant>

#include "engine/net/peers.h"
#include "engine/scene/script.h"

namespace zul {

using CallArgument = std::variant<int, float, std::string, Vec3, Quat, IdentityId>;
using CallArguments = std::vector<CallArgument>;

// Who may send a call. `Owner` is the owner of the identity that it travels on.
enum class From { Server, Owner, Anyone };

// One declared call. The host applies its rules before it relays or buffers, and every peer before it runs it.
class RemoteCall {
 public:
  // The arguments are known to have the declared types.
  using Check = std::function<bool(const Sender&, const CallArguments&)>;

  RemoteCall& onlyIf(Check check);
  // The identity named by this argument, counted from 0, must exist and belong to the sender.
  RemoteCall& senderOwnsArgument(size_t index);

  bool allows(const Sender& sender, PlayerId owner, const CallArguments& arguments) const;
  void run(const Sender& sender, const CallArguments& arguments) const;

  const std::string& name() const { return name_; }
  From from() const { return from_; }
  // For each argument, its place in `CallArgument`.
  const std::vector<size_t>& types() const { return types_; }

 private:
  friend class RemoteCalls;

  std::string name_;
  From from_ = From::Server;
  Script* script_ = nullptr;
  std::vector<size_t> types_;
  std::vector<Check> checks_;
  std::function<void(const Sender&, const CallArguments&)> handler_;
};

// The calls that the scripts of one object answer to; see `Script::declareCalls`.
class RemoteCalls {
 public:
  explicit RemoteCalls(const SceneObject& object);

  // The handler is a member of the declaring script. It takes types of `CallArgument`, then perhaps a `Sender`, and
  // returns nothing or a `Routine`, which is started on the script's object.
  template <class Author, class Result, class... Parameters>
  RemoteCall& add(std::string name, Result (Author::*handler)(Parameters...), From from);

  const RemoteCall* find(std::string_view name) const;
  // In the order of the object's scripts, and then of each script's declarations.
  const std::deque<RemoteCall>& all() const { return calls_; }

 private:
  template <class Parameter>
  static const Parameter& pick(size_t index, const Sender& sender, const CallArguments& arguments) {
    if constexpr (std::same_as<Parameter, Sender>) {
      return sender;
    } else {
      return std::get<Parameter>(arguments[index]);
    }
  }
  template <class Parameter>
  static void noteType(RemoteCall& call) {
    if constexpr (!std::same_as<Parameter, Sender>) {
      call.types_.push_back(CallArgument(std::in_place_type<Parameter>).index());
    }
  }
  RemoteCall& declare(std::string name, From from);

  std::deque<RemoteCall> calls_;
  Script* declaring_ = nullptr;
};

template <class Author, class Result, class... Parameters>
RemoteCall& RemoteCalls::add(std::string name, Result (Author::*handler)(Parameters...), From from) {
  RemoteCall& call = declare(std::move(name), from);
  (noteType<std::remove_cvref_t<Parameters>>(call), ...);
  call.handler_ = [author = &dynamic_cast<Author&>(*declaring_), handler](const Sender& sender,
                                                                          const CallArguments& arguments) {
    const auto invoke = [&]<size_t... Index>(std::index_sequence<Index...>) {
      return (author->*handler)(pick<std::remove_cvref_t<Parameters>>(Index, sender, arguments)...);
    };
    if constexpr (std::same_as<Result, Routine>) {
      author->start(invoke(std::index_sequence_for<Parameters...>()));
    } else {
      invoke(std::index_sequence_for<Parameters...>());
    }
  };
  return call;
}

}  // namespace zul
