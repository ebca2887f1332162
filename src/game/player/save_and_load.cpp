/*
 * Moves the player's profile between the key-value store and the shared `StaticV`, and applies the
 * graphics preset held in it. One table of fields drives loading, saving and the check for
 * impossible values. A load reads the values as they stand, takes progress from an older layout if
 * the current keys hold next to none, judges a copy of what was read, repairs the rest and writes
 * it back. A save clamps the shared state as a whole but writes one group, so each group needs its
 * own call.
 */
#include "game/player/save_and_load.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/store/store.h"
#include "game/common/counts.h"
#include "game/lobby/vcsip.h"

namespace zul {
namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();
constexpr int kTopRank = 999;
constexpr int kTopCount = 999'999;

// A stored whole number, and what a save does with a value above its limit.
struct StoredField {
  SaveGroup group;
  const char* key;
  // A pointer to a member, not to a value, so that one table serves both the live state and the
  // copy that `validate` is given.
  int StaticV::*field;
  // A value equal to the limit is kept. An entry that names no limit is never changed, as no int
  // exceeds the largest one.
  int limit = kUnlimited;
  // Either the limit itself, which caps the value (rank 1200 becomes 999), or a fallback, which
  // resets it (skin 4 becomes 1).
  int aboveLimit = 0;
};

using enum SaveGroup;
// Profiles are stored under these keys: after a key is changed, the value saved under the former
// one is no longer found. The name and the two vitals are handled apart, as they are not ints.
constexpr StoredField kFields[] = {
    {LookAndSettings, "12wasd34dfd", &StaticV::inverty, 1, 0},
    {LookAndSettings, "09miunfff34", &StaticV::invertx, 1, 0},
    {LookAndSettings, "ienfhnsd23", &StaticV::tutorial, 999, 999},
    {LookAndSettings, "83mcm828hf", &StaticV::skin, 3, 1},
    {LookAndSettings, "hyujaprusitalish", &StaticV::accessory, kAccessories, 0},
    {LookAndSettings, "8i8i8ijfh77f", &StaticV::trailStyle, 6, 1},
    {LookAndSettings, "7666ffgfgeh", &StaticV::trailColour, 6, 1},
    {LookAndSettings, "46j3ny4n4bn4", &StaticV::perk, 6, 1},
    {LookAndSettings, "3jn3hbv3gh3", &StaticV::character, kCreatures, 1},
    {LookAndSettings, "2omu2un2h2h", &StaticV::colour},
    {LookAndSettings, "0g0sijsdf0ds0sdj", &StaticV::quality, 3, 0},
    {LookAndSettings, "8sdufnsdef0909", &StaticV::shadows, 1, 0},
    {LookAndSettings, "98d87d65s54a", &StaticV::caustics, 1, 0},
    {LookAndSettings, "olord338a8a8a", &StaticV::cameraDistance, 2, 0},
    {LookAndSettings, "j3jj2j3j3hfh87", &StaticV::chatBG, 128, 128},
    {Bans, "0okmnji98uhb", &StaticV::fullBan},
    {Bans, "8uhbvgy76tfc", &StaticV::fullMute},
    {Progress, "13376yrusofny", &StaticV::expCurrent, kTopCount, 0},
    {Progress, "nvhf75jdks92", &StaticV::rank, kTopRank, kTopRank},
    {Progress, "01oqi28eu47ryt6", &StaticV::expNeeded, kTopCount, kTopCount},
    {Progress, "21qwas2112qw", &StaticV::highTidesSurvived, kTopCount, kTopCount},
    {Progress, "5ty67u8i9ooi", &StaticV::hasCompass, kTopRank, kTopRank},
    {Progress, "shopp8aw00pas", &StaticV::pagesFound, StaticV::pagesMax, StaticV::pagesMax},
};
constexpr const char* kNameKey = "0987jhgfdty3";
constexpr const char* kHealthKey = "3692i28j2uhf7";
constexpr const char* kEnergyKey = "ntjtndhuen75629";

void readOlderLayout(const Store& store, StaticV& state) {
  // With a current rank of 1 and an older one of 7, the player gets 7; a current rank of 2 stays.
  // The load then saves the result under the current keys, and a rank of 2 or more there keeps
  // later loads off the older ones.
  if (state.rank >= 2 || store.getInt("RANK") <= 1) return;
  state.rank = store.getInt("RANK");
  state.expCurrent = store.getInt("EXPCURRENT");
  state.expNeeded = store.getInt("EXPNEEDED");
}

void repair(StaticV& state) {
  const StaticV fresh;
  if (state.name.empty() || state.name == " " || contains(state.name, "developer")) state.name = fresh.name;
  if (state.rank <= 0) {
    state.rank = fresh.rank;
    state.expCurrent = fresh.expCurrent;
    state.expNeeded = fresh.expNeeded;
    state.healthAmount = fresh.healthAmount;
    state.energyAmount = fresh.energyAmount;
  }
  if (state.chatBG <= 0) state.chatBG = fresh.chatBG;
  // Vitals are stored without their fraction, so a health of 1.9 is saved as 1 and comes back as
  // 50.
  if (state.healthAmount <= 1) state.healthAmount = 50;
  if (state.energyAmount <= 1) state.energyAmount = 50;
}

}  // namespace

void SaveAndLoad::onFirstFrame() {
  if (!load) return;
  // The start-up scene lasts 3 s, and what the load sends off to the services, with the 4 s before a ban's report
  // goes to the backup, can take longer. So the loading store stays for the run.
  object().keepAcrossScenes();
  // Has to come before `setGraphics`, which reads the quality that it brings in.
  loadGame();
  setQuests();
  setGraphics();
}

void SaveAndLoad::save(SaveGroup status) {
  StaticV& state = staticV();
  Store& store = engine().store();
  state.energyAmount = std::min(state.energyAmount, state.energyLimit());
  state.healthAmount = std::min(state.healthAmount, state.healthLimit());
  for (const StoredField& stored : kFields) {
    int& value = state.*stored.field;
    if (value > stored.limit) value = stored.aboveLimit;
    if (stored.group == status) store.setInt(stored.key, value);
  }
  if (status == LookAndSettings) store.setText(kNameKey, state.name);
  if (status == Progress) {
    store.setInt(kHealthKey, static_cast<int>(state.healthAmount));
    store.setInt(kEnergyKey, static_cast<int>(state.energyAmount));
  }
  store.flush();
}

void SaveAndLoad::loadGame() {
  StaticV& state = staticV();
  const Store& store = engine().store();
  // Not clamped here: once cut down to its limit, a forged value could no longer be told from an
  // honest one.
  for (const StoredField& stored : kFields) state.*stored.field = store.getInt(stored.key);
  state.name = repairedText(store.getText(kNameKey));
  state.healthAmount = static_cast<float>(store.getInt(kHealthKey));
  state.energyAmount = static_cast<float>(store.getInt(kEnergyKey));

  // The older layout knew no limits, so only what stands under the current keys is judged.
  const StaticV stored = state;
  readOlderLayout(store, state);
  validate(stored);
  repair(state);

  if (state.rank > 9 && state.fullBan == 0 && state.fullMute == 0) start(vcsip->PostScore());
  // Makes the repairs and any progress from the older layout permanent. The bans need no call
  // here, as `fullBan` saves them itself.
  save(LookAndSettings);
  save(Progress);
}

// Every save clamps, so the game itself cannot have written a value above its limit. Forged progress is banned for
// good; forged vitals, which gain nothing, for the run.
void SaveAndLoad::validate(const StaticV& stored) {
  // Rank 999 passes and 1000 does not. A setting above its limit is no offence; the next save caps
  // or resets it.
  const bool forgedProgress = std::ranges::any_of(
      kFields, [&](const StoredField& field) { return field.group == Progress && stored.*field.field > field.limit; });
  if (forgedProgress) {
    start(fullBan());
  } else if (stored.healthAmount > StaticV::kWhaleHealth || stored.energyAmount > StaticV::kEelEnergy) {
    tempBan();
  }
}

Routine SaveAndLoad::fullBan() {
  StaticV& state = staticV();
  // Each holds the rank at the time of the ban, but at least 1, since 0 means not banned: rank 12
  // gives 12, rank 0 gives 1.
  state.tempBan = state.tempMute = state.fullMute = state.fullBan = std::max(state.rank, 1);
  for (const SaveGroup group : {LookAndSettings, Bans, Progress}) save(group);
  if (state.sentCheat != VCSIP::kMain) start(vcsip->sendCheat(VCSIP::kMain));
  co_await seconds(4);
  // Any value other than 0 by now keeps the report from going to the backup as well.
  if (state.sentCheat == 0) start(vcsip->sendCheat(VCSIP::kBackup));
}

void SaveAndLoad::tempBan() {
  // Has no entry in `kFields`, so no save writes it.
  staticV().tempBan = 1;
}

void SaveAndLoad::debugs() const {
  const StaticV& state = staticV();
  for (const std::string& line :
       {"exp-" + toText(state.expCurrent), "rank-" + toText(state.rank), "expN-" + toText(state.expNeeded),
        "h-" + toText(state.healthAmount), "e-" + toText(state.energyAmount), "ht-" + toText(state.highTidesSurvived),
        "c-" + toText(state.hasCompass), "p-" + toText(state.pagesFound)}) {
    engine().log(line);
  }
}

void SaveAndLoad::setGraphics() {
  // By `Quality`.
  constexpr std::array kEngineLevels = {1, 0, 2, 3};
  Graphics& graphics = engine().graphics();
  const int quality = staticV().quality;
  // The two lowest are swapped: quality 0 sets level 1, and quality 1 sets level 0. Saves limit
  // the quality only from above, so a negative one from the store can get this far; it leaves the
  // level as it is.
  if (quality >= 0 && quality < std::ssize(kEngineLevels)) graphics.qualityLevel = kEngineLevels[quality];
  if (graphics.verticalSyncCount != 1 && graphics.verticalSyncCount != 2) graphics.verticalSyncCount = 2;
}

}  // namespace zul
