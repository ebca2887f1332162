/*
 * Checks that saved values stay whole through a flush, a kill in mid-save, a full disk, damage to
 * the file and two writers at once. Most of the file tests save numbered versions whose values
 * depend on the number, then reopen the file and check that the values belong to one version.
 * Messages from the storage are gathered in a log, which must be empty or hold just the expected
 * line.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/engine.h"
#include "engine/store/file_storage.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The seeds differ, so an equal identifier must have come through the shared storage. The first
// engine is still alive, and its unflushed name must not reach the second.
TEST(Store, TheNextGameFindsWhatWasFlushedAndTheSameIdentifier) {
  const auto storage = std::make_shared<MemoryStorage>();
  Engine first({.randomSeed = 1, .storage = storage});
  first.store().setInt("rank", 7);
  first.store().flush();
  first.store().setText("name", "Unsaved");

  Engine second({.randomSeed = 2, .storage = storage});
  EXPECT_EQ(second.store().getInt("rank"), 7);
  EXPECT_EQ(second.store().getText("rank"), "");
  EXPECT_EQ(second.store().getText("name"), "");
  EXPECT_EQ(second.deviceId(), first.deviceId());
  EXPECT_NE(Engine({.randomSeed = 2}).deviceId(), first.deviceId());
}

class ProfileFile : public testing::Test {
 protected:
  static constexpr int kKeys = 40;

  ProfileFile() { fs::create_directories(folder); }
  ~ProfileFile() override { fs::remove_all(folder); }

  Store open() {
    return Store(openFileStorage(file, [this](std::string_view line) { log.emplace_back(line); }));
  }

  // Fills many pages of the file with values that all tell which save they belong to.
  void saveVersion(int version, size_t padding = 500) {
    Store store = open();
    store.setInt("version", version);
    // The letter follows from the version: 1 gives 'b', 2 gives 'c', and 27 gives 'b' again.
    for (int key = 0; key < kKeys; ++key) store.setText(std::to_string(key), std::string(padding, 'a' + version % 26));
    store.flush();
  }

  // A file that mixes two saves fails here, because some values do not fit the stored version. It
  // expects saves made with the default padding.
  int wholeVersion() {
    const Store store = open();
    const int version = store.getInt("version");
    for (int key = 0; key < kKeys; ++key) {
      EXPECT_EQ(store.getText(std::to_string(key)), std::string(500, 'a' + version % 26));
    }
    return version;
  }

  const fs::path folder = fs::temp_directory_path() / ("zul-profile-" + std::to_string(getpid()));
  const fs::path file = folder / "profile.db";
  std::vector<std::string> log;
};

TEST_F(ProfileFile, KeepsTheLastFlushExactly) {
  // The length is given because the text contains a null character, at which it would otherwise be
  // cut off.
  const std::string awkward("Zo\u00eb'); DROP TABLE profile;--\0!", 31);
  {
    Store store = open();
    store.setText("name", awkward);
    store.setText("digits", "007");
    store.setText("empty", "");
    for (int rank = 0; rank >= -100; --rank) {
      store.setInt("rank", rank);
      store.flush();
    }
    // This is not flushed, so closing the store must drop it and leave -100.
    store.setInt("rank", 5);
  }
  const Store store = open();
  EXPECT_EQ(store.getText("name"), awkward);
  EXPECT_EQ(store.getText("digits"), "007");
  EXPECT_EQ(store.getText("empty"), "");
  EXPECT_EQ(store.getInt("rank"), -100);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ProfileFile, StaysWholeWhenTheGameIsKilledWhileSaving) {
  saveVersion(1);
  Random random(1);
  int version = 1;
  // Only a kill inside a transaction leaves its journal behind.
  const std::string journal = file.string() + "-journal";
  for (int kills = 0, midSave = 0; midSave < 20; ++kills) {
    ASSERT_LT(kills, 500);
    // The child saves in an endless loop until it is killed. It counts in its own copy of the
    // variable, so the parent's version remains the last one saved before the fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) saveVersion(++version);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fs::exists(journal) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // The upper bound varies from 2 to 8192 microseconds, which spreads the kills over early and
    // late moments of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, 2 << random.integer(0, 12))));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Looked up before the profile is reopened, which may roll the journal back and remove it.
    midSave += fs::exists(journal);

    const int found = wholeVersion();
    ASSERT_GE(found, version);
    saveVersion(version = found + 1);
  }
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ProfileFile, StaysWholeWhenTheDiskIsFull) {
  saveVersion(1);
  // The first limit stops the journal, the second the growing file itself.
  for (const rlim_t room : {rlim_t{1000}, 2 * fs::file_size(file)}) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{room, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead. Only the soft limit is lowered, so that it can be raised again.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    saveVersion(2, 5000);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(wholeVersion(), 1);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("could not be saved")));
  }
}

TEST_F(ProfileFile, IsSetAsideWhenUnreadable) {
  const std::function<void()> damages[] = {
      [&] { std::ofstream(file) << "This is a shopping list, and long enough to be taken for a header."; },
      [&] { fs::resize_file(file, fs::file_size(file) / 2); },
      [&] { std::fstream(file).seekp(4096) << std::string(4096, 'x'); },
  };
  int number = 0;
  for (const auto& damage : damages) {
    saveVersion(1);
    damage();
    const auto size = fs::file_size(file);
    const std::string aside = file.string() + ".unreadable-" + std::to_string(++number);

    EXPECT_EQ(open().getInt("version"), 0);
    saveVersion(2);
    EXPECT_EQ(wholeVersion(), 2);
    EXPECT_EQ(fs::file_size(aside), size);
    // The file was opened three times since the damage, but only the first opening may find it
    // unreadable and say so.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr(aside)));
  }
}

TEST_F(ProfileFile, TwoGamesLeaveOneWholeProfile) {
  saveVersion(1);
  const auto play = [&](int first) {
    for (int version = first; version < first + 10; ++version) saveVersion(version);
  };
  // Each save opens a store of its own, so the two threads compete for the file. Their last
  // versions, 109 and 209, use the letters 'f' and 'b', so a mixture would show.
  std::thread other(play, 100);
  play(200);
  other.join();
  EXPECT_THAT(wholeVersion(), testing::AnyOf(109, 209));
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace zul
