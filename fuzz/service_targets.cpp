/*
 * Drives the services with fuzz input and calls `fail` when one breaks its rules. For the link
 * services, five callers connect, close and send over an in-memory network, while `pass` moves the
 * network, both services and the callers on together. For the web service, each line of the input
 * becomes a request whose reply is checked, and the score table is read back at the end.
 */
#include "engine/core/fail.h"
#include "engine/core/text.h"
#include "engine/net/memory_network.h"
#include "fuzz/choices.h"
#include "fuzz/targets.h"
#include "services/facilitator.h"
#include "services/master_server.h"
#include "services/web_service.h"

namespace zul {
namespace {

constexpr Ip kServicesIp = 0xc6336401;
constexpr std::uint16_t kPorts[] = {kMasterPort, kFacilitatorPort, kBuiltInMasterPort, kBuiltInFacilitatorPort};

struct Caller {
  // It answers the challenge, whose token no fuzzer could guess.
  void poll() {
    // Empties the queue, so that a challenge is answered in the same pass in which it is found.
    while (const std::optional<TransportEvent> event = transport->poll()) {
      if (event->kind != TransportEvent::Kind::Packet) continue;
      const std::optional<ServiceMessage> message = decodeServiceMessage(event->bytes);
      if (!message) fail("a service sent what no game can read");
      const auto* challenge = as<Challenge>(message);
      if (challenge && proves) transport->send(event->link, Delivery::Reliable, encode(Proof{challenge->token}));
    }
  }

  std::unique_ptr<Transport> transport;
  LinkId link = 0;
  bool proves = true;
};

}  // namespace

void fuzzServiceLinks(ByteView input) {
  MemoryNetwork network;
  const std::shared_ptr<Sockets> machine = network.addMachine(kServicesIp);
  MasterServer master(*machine, 2);
  Facilitator facilitator(*machine);
  std::vector<Caller> callers;
  // Three of the callers share the address 1.
  for (const Ip ip : {1, 1, 1, 2, 3}) callers.push_back({network.addMachine(ip)->open(0, 64)});
  double now = 0;
  // The network moves first, so that what is due has arrived when the services update, and both
  // see the same time.
  const auto pass = [&](double seconds) {
    network.advance(seconds);
    now += seconds;
    master.update(now);
    facilitator.update(now);
    for (Caller& caller : callers) caller.poll();
  };

  for (Choices choices(input); choices.remain(); pass(choices.seldom() ? 6 : 0.01)) {
    Caller& caller = choices.among(callers);
    // Half of the moves send. A caller that has not connected yet closes or sends on link 0.
    const int move = choices.byte() % 4;
    if (move == 0) {
      caller.link = caller.transport->connect({kServicesIp, choices.among(kPorts)});
      caller.proves = !choices.seldom();
    } else if (move == 1) {
      caller.transport->close(caller.link);
    } else {
      caller.transport->send(caller.link, Delivery::Reliable, choices.block());
    }
  }

  // Each caller owns its transport, so this destroys them all; the passes after it give the
  // services time to notice.
  callers.clear();
  for (int turn = 0; turn < 3; ++turn) pass(Transport::kLinkTimeout);
  if (!master.idle() || !facilitator.idle()) fail("a service holds on to a visitor who has left");
}

void fuzzWebService(ByteView input) {
  Records records(":memory:");
  WebService service({.picture = "picture"}, records);
  for (const std::string& line : split(asText(input), '\n')) {
    std::vector<std::string> request = split(line, ' ');
    // Pads a short line with empty parts and cuts a long one, so the three places below exist for
    // any line.
    request.resize(3);
    const WebReply reply = service.handle(request[0], request[1], request[2]);
    // A refusal is a 4xx status, as 404 / 100 is 4, and must not contain a word of success. A 500
    // therefore fails the check.
    const bool refused = reply.status / 100 == 4 && !contains(reply.body, "done") && !contains(reply.body, "updated");
    if (!isValidText(reply.body) || (reply.status != 200 && !refused)) fail("a game would misread " + reply.body);
  }
  // No name may break the table.
  for (const std::string& line : split(service.handle("POST", "/highScores/scoresZUL.php", "limit=100").body, '\n')) {
    // A tab inside a name would make three parts, and a line break would leave a line with just
    // one.
    if (!line.empty() && split(line, '\t').size() != 2) fail("the scores have the line " + line);
  }
}

}  // namespace zul
