// A won level's writes cut short at every point, by a kill or a failing disk:
// the save then holds the win (its record, rewards and the coins picked up) and
// the level-up it brought whole, or not at all.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/data/DataManager.h"
#include "tests/game/battle/endscreens/EndScreenFixture.h"
#include "tests/support/FaultyDisk.h"

namespace battletest {
namespace {

using testsupport::FaultyDisk;
namespace fs = std::filesystem;

/// What a win changes in the save.
struct Saved {
  bool won = false;
  int coin = 0, gem = 0, exp = 0, level = 0;
  std::size_t heroes = 0, weapons = 0;
  bool operator==(const Saved&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Saved& s) {
  return out << "won " << s.won << ", coin " << s.coin << ", gem " << s.gem << ", exp " << s.exp << ", level "
             << s.level << ", heroes " << s.heroes << ", weapons " << s.weapons;
}

Saved Read(const fs::path& folder) {
  engine::SaveStore store(folder / engine::SaveStore::FILE_NAME, engine::SaveStore::Access::ReadOnly);
  Saved s;
  if (auto chapters = store.GetRecord<Data::UserChapterData>(Data::UserChapterData::SAVE_KEY))
    s.won = chapters->GetLevelState(1, 1) == Data::LevelState::COMPLETED;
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

class WinKillTest : public EndScreenTest {
 protected:
  /// In a child process on the save in `run`: arms the disk, wins the level,
  /// with `levelUp` waits for the level-up screen to pay, and leaves, writing
  /// the number of its writes to `report`.
  void WinInChild(const fs::path& run, std::int64_t cutAfter, FaultyDisk::Fault fault, bool levelUp,
                  const fs::path& report) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FaultyDisk disk;
      engine::SaveStore::SetDataFolder(run);
      disk.Arm(cutAfter, fault);
      KillAll();
      app.RunUntil([&] { return Won(); }, 300);
      if (levelUp) app.RunSeconds(1.5);  // the level-up screen opens half a second after the EXP is paid
      std::ofstream(report) << disk.writes();
      _exit(Won() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 99) << "exit " << WEXITSTATUS(status);
  }
};

}  // namespace

TEST_F(WinKillTest, AWinIsStoredWholeOrNotAtAllWhereverItsWritesAreCutShort) {
  ChapterLevel level = Level({Wave({1})});
  level.normalRewards = {Reward(Data::RewardType::COIN, 100), Reward(Data::RewardType::GEM, 5),
                         Reward(Data::RewardType::EXP, 400), Reward(Data::RewardType::WEAPON, 3),
                         Reward(Data::RewardType::HERO, 2)};
  Start(level);
  RunUntilSpawned();
  data->SaveAllData();
  engine::SaveStore::CloseShared();
  const Saved before = Read(folder.path());

  auto copyOfTheSave = [&](const std::string& name) {
    const fs::path run = folder / name;
    fs::create_directories(run);
    fs::copy_file(folder / std::string(engine::SaveStore::FILE_NAME), run / std::string(engine::SaveStore::FILE_NAME));
    return run;
  };
  // The whole sequence uncut: what the win stores, what its level-up adds, and how many writes that takes.
  const fs::path winOnly = copyOfTheSave("win");
  WinInChild(winOnly, -1, FaultyDisk::Fault::None, false, folder / "writes");
  const fs::path whole = copyOfTheSave("whole");
  WinInChild(whole, -1, FaultyDisk::Fault::None, true, folder / "writes");
  const Saved won = Read(winOnly), after = Read(whole);
  std::int64_t writes = 0;
  std::ifstream(folder / "writes") >> writes;
  ASSERT_TRUE(won.won && won.coin > before.coin && won.gem > before.gem && won.level > before.level &&
              won.heroes > before.heroes && won.weapons > before.weapons)
      << "before: " << before << "\nwon: " << won;
  ASSERT_GT(writes, 2);

  for (const auto fault : {FaultyDisk::Fault::Die, FaultyDisk::Fault::Fail}) {
    for (std::int64_t n = 0; n < writes; ++n) {
      const char* how = fault == FaultyDisk::Fault::Die ? "killed" : "failing";
      SCOPED_TRACE(fmt::format("{0} after write {1} of {2}", how, n, writes));
      const fs::path run = copyOfTheSave(fmt::format("{0}-{1}", how, n));
      WinInChild(run, n, fault, true, folder / "ignored");
      const Saved left = Read(run);
      EXPECT_TRUE(left == before || left == won || left == after)
          << "a mixture: " << left << "\nbefore: " << before << "\nwon: " << won << "\nafter: " << after;
    }
  }
}

}  // namespace battletest
