#include "engine/net/place_book.h"

namespace zul {

PlaceBook::PlaceBook(int places) : places_(static_cast<size_t>(places)) {
  for (int place = 0; place < places; ++place) free_.insert(free_.end(), place);
}

void PlaceBook::take(int place, Holder holder, Stage stage) {
  if (held(place)) release(place);
  const Place& taken = places_[static_cast<size_t>(place)].emplace(Place{holder, stage, ++arrivals_});
  free_.erase(place);
  placeOfHolder_[holder] = place;
  ++placesOf_[holder.ip];
  enter(place, taken);
}

void PlaceBook::release(int place) {
  std::optional<Place>& slot = places_[static_cast<size_t>(place)];
  if (!slot) return;
  leave(place, *slot);
  const auto found = placeOfHolder_.find(slot->holder);
  if (found != placeOfHolder_.end() && found->second == place) placeOfHolder_.erase(found);
  if (const auto count = placesOf_.find(slot->holder.ip); --count->second == 0) placesOf_.erase(count);
  slot.reset();
  free_.insert(place);
}

void PlaceBook::move(int place, Stage stage) {
  std::optional<Place>& slot = places_[static_cast<size_t>(place)];
  if (!slot || slot->stage == stage) return;
  leave(place, *slot);
  slot->stage = stage;
  enter(place, *slot);
}

std::optional<int> PlaceBook::placeOf(const Holder& holder) const {
  const auto found = placeOfHolder_.find(holder);
  return found == placeOfHolder_.end() ? std::nullopt : std::optional(found->second);
}

int PlaceBook::placesOf(std::uint32_t ip) const {
  const auto found = placesOf_.find(ip);
  return found == placesOf_.end() ? 0 : found->second;
}

int PlaceBook::newcomersOf(std::uint32_t ip) const {
  const auto found = newcomersOf_.find(ip);
  return found == newcomersOf_.end() ? 0 : found->second;
}

std::optional<std::pair<std::uint32_t, int>> PlaceBook::mostCrowded() const {
  if (crowding_.empty()) return std::nullopt;
  const auto& [count, ip] = *crowding_.rbegin();
  return std::pair(ip, count);
}

std::optional<int> PlaceBook::oldestNewcomerOf(std::uint32_t ip) const {
  const auto found = newcomers_.lower_bound({ip, 0, 0});
  if (found == newcomers_.end() || std::get<0>(*found) != ip) return std::nullopt;
  return std::get<2>(*found);
}

std::optional<int> PlaceBook::oldestRequest() const {
  return requests_.empty() ? std::nullopt : std::optional(requests_.begin()->second);
}

void PlaceBook::enter(int place, const Place& held) {
  if (held.stage == Stage::Settled) return;
  newcomers_.emplace(held.holder.ip, held.arrival, place);
  countNewcomer(held.holder.ip, 1);
  if (held.stage == Stage::Request) requests_.emplace(held.arrival, place);
}

void PlaceBook::leave(int place, const Place& held) {
  if (held.stage == Stage::Settled) return;
  newcomers_.erase({held.holder.ip, held.arrival, place});
  countNewcomer(held.holder.ip, -1);
  if (held.stage == Stage::Request) requests_.erase({held.arrival, place});
}

void PlaceBook::countNewcomer(std::uint32_t ip, int change) {
  int& count = newcomersOf_[ip];
  crowding_.erase({count, ip});
  count += change;
  if (count > 0) {
    crowding_.emplace(count, ip);
  } else {
    newcomersOf_.erase(ip);
  }
}

}  // namespace zul
