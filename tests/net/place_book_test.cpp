#include "engine/net/place_book.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace zul {
namespace {

using Holder = PlaceBook::Holder;
using Stage = PlaceBook::Stage;

// What the book must answer, worked out by looking at every place.
class PlainBook {
 public:
  explicit PlainBook(int places) : places_(static_cast<size_t>(places)) {}

  void take(int place, Holder holder, Stage stage) {
    release(place);
    places_[static_cast<size_t>(place)] = Place{holder, stage, ++arrivals_};
    placeOf_[holder] = place;
  }
  void release(int place) {
    std::optional<Place>& slot = places_[static_cast<size_t>(place)];
    if (!slot) return;
    if (const auto found = placeOf_.find(slot->holder); found != placeOf_.end() && found->second == place) {
      placeOf_.erase(found);
    }
    slot.reset();
  }
  void move(int place, Stage stage) {
    if (places_[static_cast<size_t>(place)]) places_[static_cast<size_t>(place)]->stage = stage;
  }

  // Checks every answer of `book` for the addresses and holders that the steps use.
  void expectSameAs(const PlaceBook& book, const std::vector<Holder>& holders) const {
    int free = 0;
    int lowestFree = -1;
    for (int place = 0; place < std::ssize(places_); ++place) {
      const std::optional<Place>& slot = places_[static_cast<size_t>(place)];
      ASSERT_EQ(book.held(place), slot.has_value()) << "place " << place;
      if (slot) {
        EXPECT_EQ(book.holder(place), slot->holder);
        EXPECT_EQ(book.stage(place), slot->stage);
      } else if (free++ == 0) {
        lowestFree = place;
      }
    }
    EXPECT_EQ(book.free(), free);
    EXPECT_EQ(book.lowestFree(), lowestFree);
    EXPECT_EQ(book.oldestRequest(), oldest([](const Place& place) { return place.stage == Stage::Request; }));

    struct OfAddress {
      int places = 0;
      int newcomers = 0;
      std::optional<int> oldestNewcomer;
    };
    std::map<std::uint32_t, OfAddress> addresses;
    int mostNewcomers = 0;
    for (int place = 0; place < std::ssize(places_); ++place) {
      const std::optional<Place>& slot = places_[static_cast<size_t>(place)];
      if (!slot) continue;
      OfAddress& address = addresses[slot->holder.ip];
      ++address.places;
      if (slot->stage == Stage::Settled) continue;
      mostNewcomers = std::max(mostNewcomers, ++address.newcomers);
      const std::optional<int> oldest = address.oldestNewcomer;
      if (!oldest || slot->arrival < places_[static_cast<size_t>(*oldest)]->arrival) address.oldestNewcomer = place;
    }
    for (const Holder& holder : holders) {
      const auto found = placeOf_.find(holder);
      EXPECT_EQ(book.placeOf(holder), found == placeOf_.end() ? std::nullopt : std::optional(found->second));
      const OfAddress address = addresses.contains(holder.ip) ? addresses.at(holder.ip) : OfAddress{};
      EXPECT_EQ(book.placesOf(holder.ip), address.places);
      EXPECT_EQ(book.newcomersOf(holder.ip), address.newcomers);
      EXPECT_EQ(book.oldestNewcomerOf(holder.ip), address.oldestNewcomer);
    }
    const std::optional<std::pair<std::uint32_t, int>> crowded = book.mostCrowded();
    ASSERT_EQ(crowded.has_value(), mostNewcomers > 0);
    if (!crowded) return;
    EXPECT_EQ(crowded->second, mostNewcomers);
    EXPECT_EQ(book.newcomersOf(crowded->first), mostNewcomers);
  }

 private:
  struct Place {
    Holder holder;
    Stage stage;
    int arrival;
  };

  template <typename Test>
  std::optional<int> oldest(Test test) const {
    std::optional<int> found;
    for (int place = 0; place < std::ssize(places_); ++place) {
      const std::optional<Place>& slot = places_[static_cast<size_t>(place)];
      if (!slot || !test(*slot)) continue;
      if (!found || slot->arrival < places_[static_cast<size_t>(*found)]->arrival) found = place;
    }
    return found;
  }

  std::vector<std::optional<Place>> places_;
  std::map<Holder, int> placeOf_;
  int arrivals_ = 0;
};

// Random steps on tables small and full, with few addresses and with many, so that the same request sits in two
// places, addresses come and go, and the open tables shuffle their entries back into the gaps.
TEST(PlaceBookTest, AnswersAsALookAtEveryPlaceWould) {
  struct Case {
    int places;
    int addresses;
    int steps;
  };
  for (const Case& test :
       {Case{8, 3, 4000}, Case{64, 5, 4000}, Case{300, 200, 3000}, Case{PlaceBook::kMostPlaces, 6000, 20000}}) {
    SCOPED_TRACE(test.places);
    Random random(static_cast<std::uint64_t>(test.places));
    std::vector<Holder> holders;
    for (int i = 0; i < test.addresses; ++i) {
      holders.push_back({static_cast<std::uint32_t>(random.next()), static_cast<std::uint16_t>(random.integer(0, 3)),
                         static_cast<std::uint32_t>(random.integer(0, 3))});
    }
    PlaceBook book(test.places);
    PlainBook plain(test.places);
    for (int step = 0; step < test.steps && !testing::Test::HasFailure(); ++step) {
      // Mostly taken, so that the big table fills up.
      const int place = random.integer(0, test.places);
      const auto stage = static_cast<Stage>(random.integer(0, 3));
      switch (random.integer(0, 5)) {
        case 0:
          book.release(place);
          plain.release(place);
          break;
        case 1:
          book.move(place, stage);
          plain.move(place, stage);
          break;
        default:
          // Another port or link of an address seen before, now and then exactly the same request.
          Holder holder = random.pick(holders);
          if (random.integer(0, 4) == 0) holder.linkId = static_cast<std::uint32_t>(random.next());
          book.take(place, holder, stage);
          plain.take(place, holder, stage);
      }
      if (test.places <= 300 || step % 101 == 0) plain.expectSameAs(book, holders);
    }
    plain.expectSameAs(book, holders);
  }
}

}  // namespace
}  // namespace zul
