/*
 * Runs a sequence on a copy of a save in a forked child whose disk can fail or kill it after a
 * given number of writes, then leaves the copy for the caller to inspect. SavedProgress::Read
 * opens such a folder read-only and reduces its records to values that can be compared and
 * printed. The child shares no memory with the parent, so it reports its write count through a
 * file in the run folder.
 */
#include "tests/support/CutShort.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <thread>

#include "engine/storage/SaveStore.h"
#include "game/data/UserBasicData.h"
#include "game/data/UserChapterData.h"
#include "game/data/UserEquipmentData.h"
#include "game/data/UserHeroData.h"

namespace testsupport {

namespace fs = std::filesystem;
namespace Data = Tavrin::Data;

SavedProgress SavedProgress::Read(const fs::path& folder) {
  engine::SaveStore store(folder / engine::SaveStore::FILE_NAME, engine::SaveStore::Access::ReadOnly);
  // A record the store does not give leaves its fields at their defaults, zero or false.
  SavedProgress s;
  if (auto chapters = store.GetRecord<Data::UserChapterData>(Data::UserChapterData::SAVE_KEY))
    s.won11 = chapters->GetLevelState(1, 1) == Data::LevelState::COMPLETED;
  if (auto basic = store.GetRecord<Data::UserBasicData>(Data::UserBasicData::SAVE_KEY)) {
    s.coin = basic->coin;
    s.gem = basic->gem;
    s.exp = basic->totalEXP;
    s.level = basic->curLevel;
  }
  if (auto heroes = store.GetRecord<Data::UserHeroData>(Data::UserHeroData::SAVE_KEY)) s.heroes = heroes->heroes.size();
  if (auto items = store.GetRecord<Data::UserEquipmentData>(Data::UserEquipmentData::SAVE_KEY))
    s.weapons = items->items.size();
  return s;
}

std::ostream& operator<<(std::ostream& out, const SavedProgress& s) {
  return out << "won 1-1 " << s.won11 << ", coin " << s.coin << ", gem " << s.gem << ", exp " << s.exp << ", level "
             << s.level << ", heroes " << s.heroes << ", weapons " << s.weapons;
}

fs::path RunCutShort(const fs::path& from, const fs::path& run, std::int64_t writes, FaultyDisk::Fault fault,
                     const std::function<void()>& sequence, std::int64_t* writesMade) {
  // Done before the copy and the fork, because an open SQLite connection must not be carried into
  // a child process.
  engine::SaveStore::CloseShared();
  fs::create_directories(run);
  const std::string file(engine::SaveStore::FILE_NAME);
  fs::copy_file(from / file, run / file, fs::copy_options::overwrite_existing);
  const fs::path report = run / "writes";
  const pid_t child = fork();
  EXPECT_GE(child, 0);
  if (child == 0) {
    // Made before the child opens the save, as it only affects databases opened after it. Arm
    // comes last, so the count starts from 0 with the sequence.
    FaultyDisk disk;
    engine::SaveStore::SetDataFolder(run);
    disk.Arm(writes, fault);
    sequence();
    std::ofstream(report) << disk.writes();
    // Skips the exit handlers and destructors inherited from the parent. The report is already on
    // disk, as the temporary stream closed at the end of its statement.
    _exit(0);
  }
  // A thread of the parent's (SDL's audio, say) may hold a lock at the fork, which would leave the
  // child waiting on it for ever: give up on a child that takes far longer than a cut-short run does.
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "the child hung and was killed";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Two endings are expected: 0 when the sequence returned, even after failed writes, and DIED
  // when the disk ended the process.
  EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == FaultyDisk::DIED))
      << "the child ended with status " << status;
  if (writesMade) std::ifstream(report) >> *writesMade;
  return run;
}

}  // namespace testsupport
