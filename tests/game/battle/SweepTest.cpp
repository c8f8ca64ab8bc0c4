// Every level of every shipped chapter, played headless to its end by a new player and by a
// prepared squad: each run is a victory or a defeat, within its time, with a quiet log.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/data/HeroSlotData.h"
#include "game/data/UserBasicData.h"
#include "game/data/UserHeroData.h"
#include "game/data/tables/TablesRepository.h"
#include "game/scenes/HeadlessPlay.h"
#include "tests/support/TempFolder.h"

namespace battletest {
namespace {

namespace GP = Tavrin::GamePlay;
namespace Data = Tavrin::Data;

constexpr double kBattleSecondsBound = 900;  // the longest shipped level takes about seven minutes

/// A save of a player some hours in: player level `playerLevel`, heroes 1-4 at `heroLevel` in the four places.
void WritePreparedSave(const std::filesystem::path& folder, int playerLevel, int heroLevel) {
  engine::SaveStore::SetDataFolder(folder);
  Data::UserBasicData basic("Sweep");
  basic.curLevel = playerLevel;
  basic.totalEXP = Data::TablesRepository::Shared().tables().playerLevels.GetDataByLevel(playerLevel).exp;
  basic.doneTutorial = true;
  Data::UserHeroData roster;
  Data::HeroSlotData squad = Data::HeroSlotData::CreateDefault();
  for (int id = 1; id <= Data::HeroSlotData::SLOT_COUNT; ++id) {
    roster.heroes.emplace_back(id, heroLevel);
    squad.slots[static_cast<std::size_t>(id - 1)].heroId = id;
  }
  ASSERT_TRUE(basic.Save() && roster.Save() && squad.Save());
  engine::SaveStore::CloseShared();
}

struct SweepCase {
  const char* name;
  bool prepared;  // false: a new player with the bow alone
  std::uint64_t seed;
};
void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

class SweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepTest, EveryShippedLevelPlaysToAnEnd) {
  const SweepCase& c = GetParam();
  testsupport::TempFolder save;
  GP::HeadlessPlayOptions options;
  options.seed = c.seed;
  options.maxGameSeconds = kBattleSecondsBound;
  if (c.prepared) {
    WritePreparedSave(save.path(), 8, 10);
    options.dataDir = save.path();
  }
  std::string error;
  const std::vector<GP::ChapterSize> chapters = GP::ListLevels(options, error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_FALSE(chapters.empty());
  int victories = 0, runs = 0;
  for (const GP::ChapterSize& chapter : chapters) {
    for (int level = 1; level <= chapter.levels; ++level) {
      options.chapter = chapter.chapter;
      options.level = level;
      engine::LogCapture log;
      const GP::HeadlessPlayResult r = GP::PlayLevelHeadless(options);
      const std::string where = std::to_string(chapter.chapter) + "-" + std::to_string(level) + ": " + r.ToLine();
      EXPECT_TRUE(r.result == "victory" || r.result == "defeat") << where;
      for (const engine::LogLine& line : log.lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << where << "\n  logged: " << line.text;
      victories += r.result == "victory";
      ++runs;
    }
  }
  // The new player loses the later levels; a prepared squad wins most of them.
  if (c.prepared) {
    EXPECT_GT(victories, runs / 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Squads, SweepTest,
                         ::testing::Values(SweepCase{"NewPlayerSeed1", false, 1}, SweepCase{"NewPlayerSeed7", false, 7},
                                           SweepCase{"PreparedSquadSeed1", true, 1},
                                           SweepCase{"PreparedSquadSeed7", true, 7}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace battletest
