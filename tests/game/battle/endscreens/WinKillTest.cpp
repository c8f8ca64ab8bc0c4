// A won level's writes cut short at every point, by a kill or a failing disk:
// the save then holds the win (its record, rewards and the coins picked up)
// whole, or not at all.
#include "game/data/DataManager.h"
#include "tests/game/battle/endscreens/EndScreenFixture.h"
#include "tests/support/CutShort.h"

namespace battletest {

using testsupport::FaultyDisk;
using testsupport::SavedProgress;

TEST_F(EndScreenTest, AWinIsStoredWholeOrNotAtAllWhereverItsWritesAreCutShort) {
  ChapterLevel level = Level({Wave({1})});
  level.normalRewards = {Reward(Data::RewardType::COIN, 100), Reward(Data::RewardType::GEM, 5),
                         Reward(Data::RewardType::EXP, 400), Reward(Data::RewardType::WEAPON, 3),
                         Reward(Data::RewardType::HERO, 2)};
  Start(level);
  RunUntilSpawned();
  data->SaveAllData();
  const auto win = [&] {
    KillAll();
    app.RunUntil([&] { return Won(); }, 300);
  };
  const auto before = SavedProgress::Read(folder.path());
  std::int64_t writes = 0;
  const auto won = SavedProgress::Read(
      testsupport::RunCutShort(folder.path(), folder / "whole", -1, FaultyDisk::Fault::None, win, &writes));
  ASSERT_TRUE(won.won11 && won.coin > before.coin && won.gem > before.gem && won.level > before.level &&
              won.heroes > before.heroes && won.weapons > before.weapons)
      << "before: " << before << "\nwon: " << won;
  ASSERT_GT(writes, 2);

  for (const auto fault : {FaultyDisk::Fault::Die, FaultyDisk::Fault::Fail}) {
    for (std::int64_t n = 0; n < writes; ++n) {
      const char* how = fault == FaultyDisk::Fault::Die ? "killed" : "failing";
      SCOPED_TRACE(fmt::format("{0} after write {1} of {2}", how, n, writes));
      const auto left = SavedProgress::Read(
          testsupport::RunCutShort(folder.path(), folder / fmt::format("{0}-{1}", how, n), n, fault, win));
      EXPECT_TRUE(left == before || left == won) << "a mixture: " << left << "\nbefore: " << before << "\nwon: " << won;
    }
  }
}

}  // namespace battletest
