#include "engine/net/place_book.h"

#include <algorithm>
#include <bit>
#include <random>
#include <stdexcept>

namespace zul {
namespace {

// Spreads every bit of `x` over all bits of the result.
std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 31;
  x *= 0x9e3779b97f4a7c15U;
  x ^= x >> 29;
  x *= 0xbf58476d1ce4e5b9U;
  return x ^ x >> 32;
}

// A power of two with at most half of it in use.
size_t tableSize(int entries) {
  return std::bit_ceil(static_cast<size_t>(std::max(entries, 1)) * 2);
}

}  // namespace

PlaceBook::PlaceBook(int places)
    : places_(index(places)),
      addresses_(index(places)),
      placeOfHolder_(tableSize(places), kNone),
      addressOfIp_(tableSize(places), kNone),
      salt_(std::uint64_t{std::random_device()()} << 32 | std::random_device()()),
      freeWords_(index((places + 63) / 64)),
      crowds_(index(places) + 1) {
  if (places > kMostPlaces) throw std::invalid_argument("a port has at most 4096 places");
  for (int record = places - 1; record >= 0; --record) spareAddresses_.push_back(record);
  for (int place = 0; place < places; ++place) markFree(place, true);
  free_ = places;
}

void PlaceBook::take(int place, Holder holder, Stage stage) {
  if (held(place)) release(place);
  Place& taken = places_[index(place)];
  taken =
      Place{.holder = holder, .stage = stage, .held = true, .arrival = ++arrivals_, .address = enterAddress(holder.ip)};
  ++addresses_[index(taken.address)].places;
  // A holder that is somewhere else already is found here from now on, as the transport would find it.
  placeOfHolder_[slotOfHolder(holder)] = place;
  markFree(place, false);
  --free_;
  enter(place);
}

void PlaceBook::release(int place) {
  Place& slot = places_[index(place)];
  if (!slot.held) return;
  leave(place);
  if (const size_t found = slotOfHolder(slot.holder); placeOfHolder_[found] == place) {
    closeGap(placeOfHolder_, found, [&](int held) { return slotOfHolder(places_[index(held)].holder); });
  }
  if (--addresses_[index(slot.address)].places == 0) leaveAddress(slot.address);
  slot.held = false;
  slot.address = kNone;
  markFree(place, true);
  ++free_;
}

void PlaceBook::move(int place, Stage stage) {
  Place& slot = places_[index(place)];
  if (!slot.held || slot.stage == stage) return;
  leave(place);
  slot.stage = stage;
  enter(place);
}

int PlaceBook::lowestFree() const {
  if (wordsWithFree_ == 0) return -1;
  const int word = std::countr_zero(wordsWithFree_);
  return 64 * word + std::countr_zero(freeWords_[index(word)]);
}

std::optional<int> PlaceBook::placeOf(const Holder& holder) const {
  const int found = placeOfHolder_[slotOfHolder(holder)];
  return found == kNone ? std::nullopt : std::optional(found);
}

int PlaceBook::placesOf(std::uint32_t ip) const {
  const int address = addressOf(ip);
  return address == kNone ? 0 : addresses_[index(address)].places;
}

int PlaceBook::newcomersOf(std::uint32_t ip) const {
  const int address = addressOf(ip);
  return address == kNone ? 0 : addresses_[index(address)].newcomers;
}

std::optional<std::pair<std::uint32_t, int>> PlaceBook::mostCrowded() const {
  if (mostNewcomers_ == 0) return std::nullopt;
  return std::pair(addresses_[index(crowds_[index(mostNewcomers_)].first)].ip, mostNewcomers_);
}

std::optional<int> PlaceBook::oldestNewcomerOf(std::uint32_t ip) const {
  const int address = addressOf(ip);
  if (address == kNone || addresses_[index(address)].newcomers == 0) return std::nullopt;
  return addresses_[index(address)].newcomerList.first;
}

std::optional<int> PlaceBook::oldestRequest() const {
  return requests_.first == kNone ? std::nullopt : std::optional(requests_.first);
}

// Linear probing: an entry sits at the first free slot from the one that its key hashes to.
size_t PlaceBook::slotOfHolder(const Holder& holder) const {
  const size_t mask = placeOfHolder_.size() - 1;
  size_t slot = mix(mix(salt_ ^ (std::uint64_t{holder.ip} << 16 | holder.port)) ^ holder.linkId) & mask;
  while (placeOfHolder_[slot] != kNone && places_[index(placeOfHolder_[slot])].holder != holder) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

size_t PlaceBook::slotOfAddress(std::uint32_t ip) const {
  const size_t mask = addressOfIp_.size() - 1;
  size_t slot = mix(salt_ ^ ip) & mask;
  while (addressOfIp_[slot] != kNone && addresses_[index(addressOfIp_[slot])].ip != ip) slot = (slot + 1) & mask;
  return slot;
}

// Each entry after the gap, up to the next free slot, moves back into it unless that would put it before the slot
// that its key hashes to. `home` finds that slot by searching for the entry's key, which ends at the entry itself.
template <typename Home>
void PlaceBook::closeGap(std::vector<int>& table, size_t gap, Home home) {
  const size_t mask = table.size() - 1;
  table[gap] = kNone;
  for (size_t next = (gap + 1) & mask; table[next] != kNone; next = (next + 1) & mask) {
    // With the gap open, the search for this key stops at the gap if the gap lies between its hash and its slot.
    if (home(table[next]) != gap) continue;
    table[gap] = table[next];
    table[next] = kNone;
    gap = next;
  }
}

int PlaceBook::addressOf(std::uint32_t ip) const {
  return addressOfIp_[slotOfAddress(ip)];
}

int PlaceBook::enterAddress(std::uint32_t ip) {
  const size_t slot = slotOfAddress(ip);
  if (addressOfIp_[slot] != kNone) return addressOfIp_[slot];
  const int address = spareAddresses_.back();
  spareAddresses_.pop_back();
  addresses_[index(address)] = Address{.ip = ip};
  return addressOfIp_[slot] = address;
}

void PlaceBook::leaveAddress(int address) {
  closeGap(addressOfIp_, slotOfAddress(addresses_[index(address)].ip),
           [&](int held) { return slotOfAddress(addresses_[index(held)].ip); });
  spareAddresses_.push_back(address);
}

void PlaceBook::enter(int place) {
  const Place& held = places_[index(place)];
  if (held.stage == Stage::Settled) return;
  insertByArrival(addresses_[index(held.address)].newcomerList, &Place::newcomer, place);
  countNewcomer(held.address, 1);
  if (held.stage == Stage::Request) insertByArrival(requests_, &Place::request, place);
}

void PlaceBook::leave(int place) {
  const Place& held = places_[index(place)];
  if (held.stage == Stage::Settled) return;
  unlink(places_, addresses_[index(held.address)].newcomerList, &Place::newcomer, place);
  countNewcomer(held.address, -1);
  if (held.stage == Stage::Request) unlink(places_, requests_, &Place::request, place);
}

void PlaceBook::countNewcomer(int address, int change) {
  Address& counted = addresses_[index(address)];
  if (counted.newcomers > 0) unlink(addresses_, crowds_[index(counted.newcomers)], &Address::crowd, address);
  counted.newcomers += change;
  if (counted.newcomers > 0)
    insertAfter(addresses_, crowds_[index(counted.newcomers)], &Address::crowd, kNone, address);
  mostNewcomers_ = std::max(mostNewcomers_, counted.newcomers);
  // A count moves by one at a time, so the highest falls by one at most.
  if (mostNewcomers_ > 0 && crowds_[index(mostNewcomers_)].first == kNone) --mostNewcomers_;
}

void PlaceBook::markFree(int place, bool isFree) {
  const size_t word = index(place / 64);
  const std::uint64_t bit = std::uint64_t{1} << (place % 64);
  freeWords_[word] = isFree ? freeWords_[word] | bit : freeWords_[word] & ~bit;
  const std::uint64_t wordBit = std::uint64_t{1} << word;
  wordsWithFree_ = freeWords_[word] != 0 ? wordsWithFree_ | wordBit : wordsWithFree_ & ~wordBit;
}

// Nearly always the latest arrival, which goes at the back at once; only a link that is closed goes back further.
void PlaceBook::insertByArrival(Ends& ends, Links Place::*links, int place) {
  int after = ends.last;
  while (after != kNone && places_[index(after)].arrival > places_[index(place)].arrival) {
    after = (places_[index(after)].*links).previous;
  }
  insertAfter(places_, ends, links, after, place);
}

template <typename Item>
void PlaceBook::insertAfter(std::vector<Item>& items, Ends& ends, Links Item::*links, int after, int item) {
  Links& own = items[index(item)].*links;
  own.previous = after;
  own.next = after == kNone ? ends.first : (items[index(after)].*links).next;
  (own.next == kNone ? ends.last : (items[index(own.next)].*links).previous) = item;
  (after == kNone ? ends.first : (items[index(after)].*links).next) = item;
}

template <typename Item>
void PlaceBook::unlink(std::vector<Item>& items, Ends& ends, Links Item::*links, int item) {
  Links& own = items[index(item)].*links;
  (own.previous == kNone ? ends.first : (items[index(own.previous)].*links).next) = own.next;
  (own.next == kNone ? ends.last : (items[index(own.next)].*links).previous) = own.previous;
  own = {};
}

}  // namespace zul
