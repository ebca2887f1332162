/*
 * Shares the game's socket among hosting, joining and fetching the host list. Socket events go to
 * the advertiser, the joiner and the list link in turn, and each picks out what concerns it.
 * `update` drives the same three and ends a list request that has failed. Incoming hosts gather in
 * `arriving_`, so `hosts_` keeps the previous list until the new one is complete.
 */
#include "engine/master/master_client.h"

#include "engine/engine.h"

namespace zul {
namespace {

constexpr size_t kMostHosts = 10000;
constexpr double kListTime = 20;

}  // namespace

MasterClient::MasterClient(Engine& engine) : engine_(engine), advertiser_(engine), joiner_(engine), listLink_(engine) {
  engine_.network().setSocketGuest(this);
}

MasterClient::~MasterClient() {
  // `ServiceLink` has no destructor that closes its link, so the links are closed here.
  MasterClient::onSocketClosing();
  engine_.network().setSocketGuest(nullptr);
}

void MasterClient::setAddress(const std::string& host, std::uint16_t masterPort, std::uint16_t facilitatorPort) {
  master_ = {host, masterPort};
  facilitator_ = {host, facilitatorPort};
}

void MasterClient::requestHostList(std::string gameType) {
  // A second request is dropped while one is running, even for another game type.
  if (listDeadline_) return;
  listDeadline_ = engine_.clock().realNow + kListTime;
  listLink_.open(master_, ListRequest{std::move(gameType)});
}

void MasterClient::clearHostList() {
  endRequest();
  hosts_.clear();
}

void MasterClient::registerHost(std::string gameType, std::string gameName, std::string comment) {
  advertiser_.list(std::move(gameType), std::move(gameName), std::move(comment));
}

void MasterClient::update() {
  advertiser_.update(master_, facilitator_);
  joiner_.update();
  listLink_.update();
  if (listDeadline_ && (!listLink_.active() || engine_.clock().realNow > *listDeadline_)) {
    // Comes before the scripts are told, so that a script may ask for a new list from within the
    // callback.
    endRequest();
    engine_.scene().forEachScript(&Script::onMasterServerUnreachable);
  }
}

void MasterClient::onSocketEvent(const TransportEvent& event) {
  advertiser_.handle(event);
  joiner_.handle(event);
  const std::optional<ServiceMessage> message = listLink_.handle(event);
  if (const auto* part = as<ListPart>(message)) receive(*part);
}

void MasterClient::onSocketClosing() {
  advertiser_.reset();
  joiner_.cancel();
  endRequest();
}

void MasterClient::receive(const ListPart& part) {
  for (const HostRecord& host : part.hosts) {
    arriving_.push_back(host);
    arriving_.back().address = listLink_.reachable(host.address);
  }
  // An empty part ends the list, and so does reaching `kMostHosts`, which bounds a list that never
  // ends.
  if (!part.hosts.empty() && arriving_.size() < kMostHosts) return;
  hosts_.swap(arriving_);
  // After the swap `arriving_` holds the old list, which this clears.
  endRequest();
}

void MasterClient::endRequest() {
  listLink_.close();
  listDeadline_.reset();
  arriving_.clear();
}

}  // namespace zul
