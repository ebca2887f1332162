#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zul {

// Who holds each place of a port's table of links, counted by address as places are taken and given back, so that
// sharing the places out costs O(1) for each request and not a look at every place. A flood brings tens of thousands
// of requests a second, so after it is made the book allocates nothing: its indexes are lists and open tables threaded
// through arrays of fixed size. It knows nothing of the transport: addresses and ids are whatever the caller uses.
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

  // At most `kMostPlaces`, which is more than a port can have.
  explicit PlaceBook(int places);

  void take(int place, Holder holder, Stage stage);
  void release(int place);
  // Moves a held place to another stage; the order of arrival stays.
  void move(int place, Stage stage);

  bool held(int place) const { return places_[index(place)].held; }
  // Of a held place.
  const Holder& holder(int place) const { return places_[index(place)].holder; }
  Stage stage(int place) const { return places_[index(place)].stage; }

  int free() const { return free_; }
  // The lowest free place, which is where the transport puts the next request; -1 when all are held.
  int lowestFree() const;
  // The place of the same request, already held.
  std::optional<int> placeOf(const Holder& holder) const;
  int placesOf(std::uint32_t ip) const;
  int newcomersOf(std::uint32_t ip) const;
  // An address with the most newcomers, and how many it has.
  std::optional<std::pair<std::uint32_t, int>> mostCrowded() const;
  // The first to arrive of an address's newcomers and requests.
  std::optional<int> oldestNewcomerOf(std::uint32_t ip) const;
  // The first to arrive of the requests that nobody has answered.
  std::optional<int> oldestRequest() const;

  // A word of free places for each 64, and one word that marks the words with any.
  static constexpr int kMostPlaces = 64 * 64;

 private:
  static constexpr int kNone = -1;

  // Two ends of a list threaded through an array by index.
  struct Ends {
    int first = kNone;
    int last = kNone;
  };
  struct Links {
    int previous = kNone;
    int next = kNone;
  };

  struct Place {
    Holder holder;
    Stage stage = Stage::Request;
    bool held = false;
    // The older, the lower.
    std::uint64_t arrival = 0;
    int address = kNone;
    // Among the newcomers and requests of its address, oldest first.
    Links newcomer;
    // Among all requests, oldest first.
    Links request;
  };

  struct Address {
    std::uint32_t ip = 0;
    int places = 0;
    int newcomers = 0;
    Ends newcomerList;
    // Among the addresses with as many newcomers.
    Links crowd;
  };

  static size_t index(int place) { return static_cast<size_t>(place); }
  // The slot of the open table where `holder`, or else the address `ip`, is or would go.
  size_t slotOfHolder(const Holder& holder) const;
  size_t slotOfAddress(std::uint32_t ip) const;
  // Fills the gap that an entry leaves in an open table, so that no search stops short of what it looks for.
  template <typename KeyOf>
  static void closeGap(std::vector<int>& table, size_t gap, KeyOf keyOf);
  int addressOf(std::uint32_t ip) const;
  int enterAddress(std::uint32_t ip);
  void leaveAddress(int address);

  // Keeps the lists of newcomers and requests in step with a place's stage.
  void enter(int place);
  void leave(int place);
  void countNewcomer(int address, int change);
  // Into a list of places, after those that arrived earlier.
  void insertByArrival(Ends& ends, Links Place::*links, int place);
  // `after` is kNone for the front.
  template <typename Item>
  static void insertAfter(std::vector<Item>& items, Ends& ends, Links Item::*links, int after, int item);
  template <typename Item>
  static void unlink(std::vector<Item>& items, Ends& ends, Links Item::*links, int item);
  void markFree(int place, bool isFree);

  std::vector<Place> places_;
  std::vector<Address> addresses_;
  // Unused records of `addresses_`, of which each held address has one.
  std::vector<int> spareAddresses_;
  // Open tables of a power of two slots, at least twice the places: places by holder, address records by address.
  std::vector<int> placeOfHolder_;
  std::vector<int> addressOfIp_;
  // Unknown to a sender, so that it cannot choose requests that all land in one run of slots.
  std::uint64_t salt_ = 0;
  std::uint64_t arrivals_ = 0;
  int free_ = 0;
  std::vector<std::uint64_t> freeWords_;
  std::uint64_t wordsWithFree_ = 0;
  Ends requests_;
  // Addresses by the number of their newcomers, and the highest number that any has.
  std::vector<Ends> crowds_;
  int mostNewcomers_ = 0;
};

}  // namespace zul
