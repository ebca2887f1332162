#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace zul {

// Who holds each place of a port's table of links, counted by address as places are taken and given back, so that
// sharing the places out costs O(log n) for each request and not a look at every place. It knows nothing of the
// transport: addresses and ids are whatever the caller uses.
class PlaceBook {
 public:
  // A place is first a request that nobody has answered, then a newcomer, then settled; a link that this side opens
  // is settled from the start, and one that it closes is a newcomer again while it says goodbye.
  enum class Stage { Request, Newcomer, Settled };

  // The one that asked for a place, as its request names it: address, port and the id of the link.
  struct Holder {
    std::uint32_t ip = 0;
    std::uint16_t port = 0;
    std::uint32_t linkId = 0;

    auto operator<=>(const Holder&) const = default;
  };

  explicit PlaceBook(int places);

  void take(int place, Holder holder, Stage stage);
  void release(int place);
  // Moves a held place to another stage; the order of arrival stays.
  void move(int place, Stage stage);

  bool held(int place) const { return places_[static_cast<size_t>(place)].has_value(); }
  // Of a held place.
  const Holder& holder(int place) const { return places_[static_cast<size_t>(place)]->holder; }
  Stage stage(int place) const { return places_[static_cast<size_t>(place)]->stage; }

  int free() const { return static_cast<int>(free_.size()); }
  // The lowest free place, which is where the transport puts the next request; -1 when all are held.
  int lowestFree() const { return free_.empty() ? -1 : *free_.begin(); }
  // The place of the same request, already held.
  std::optional<int> placeOf(const Holder& holder) const;
  int placesOf(std::uint32_t ip) const;
  int newcomersOf(std::uint32_t ip) const;
  // The address with the most newcomers, and how many it has.
  std::optional<std::pair<std::uint32_t, int>> mostCrowded() const;
  // The first to arrive of an address's newcomers and requests.
  std::optional<int> oldestNewcomerOf(std::uint32_t ip) const;
  // The first to arrive of the requests that nobody has answered.
  std::optional<int> oldestRequest() const;

 private:
  struct Place {
    Holder holder;
    Stage stage = Stage::Request;
    // The older, the lower.
    std::uint64_t arrival = 0;
  };

  // Keeps the indexes of newcomers and requests in step with a place's stage.
  void enter(int place, const Place& held);
  void leave(int place, const Place& held);
  void countNewcomer(std::uint32_t ip, int change);

  std::vector<std::optional<Place>> places_;
  std::uint64_t arrivals_ = 0;
  std::set<int> free_;
  std::map<Holder, int> placeOfHolder_;
  std::map<std::uint32_t, int> placesOf_;
  std::map<std::uint32_t, int> newcomersOf_;
  // (newcomers, address), so that the last is the most crowded.
  std::set<std::pair<int, std::uint32_t>> crowding_;
  // Requests count as newcomers here: (address, arrival, place).
  std::set<std::tuple<std::uint32_t, std::uint64_t, int>> newcomers_;
  // (arrival, place).
  std::set<std::pair<std::uint64_t, int>> requests_;
};

}  // namespace zul
