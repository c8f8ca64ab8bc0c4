/*
 * Checks how level and chapter worksheets turn into game data, using sheets built in memory.
 * LevelRows and Grid lay out a level sheet with a fixed number of rows above the waves, and the
 * tests then cut, fill or damage it at known places. Some tests hand one sheet straight to
 * ImportLevelStats; the others run ImportChapter on a MemoryReader, which stands in for the
 * spreadsheet. Row numbers in the expected messages count from 1 and rest on that fixed layout, so
 * a row added to LevelRows shifts them.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/log/Log.h"
#include "tools/authoring/ChapterImport.h"

using namespace Tavrin::Authoring;
using Tavrin::Data::RewardType;
using Tavrin::GamePlay::ChapterLevel;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// A level worksheet: the reward rows, a grid header, then one 6-row block per wave.
// `grids[w][r]` are the cells 3..8 of grid row r of wave w.
Rows LevelRows(const std::vector<std::vector<std::vector<std::string>>>& grids,
               const std::map<std::string, std::pair<std::string, std::string>>& rewards = {}) {
  // Ten rows stand above the first wave: this header, eight rewards and GRID. Wave w, counted from
  // 0, therefore starts at index 10 + 6 * w, so wave 2 has its title at index 16 and its first
  // grid row at index 17, which is sheet row 18.
  Rows rows = {{"REWARD", "Normal", "Hard"}};
  for (const char* title :
       {"CoinReward", "GemReward", "ExpReward", "SpinTicket", "Weapon", "WeaponScroll", "GoldKey", "Hero"}) {
    auto it = rewards.find(title);
    // A reward that was not given still gets its row, with empty cells, so the rows below keep
    // their places.
    rows.push_back({title, it == rewards.end() ? "" : it->second.first, it == rewards.end() ? "" : it->second.second});
  }
  rows.push_back({"GRID"});
  const char* titles[] = {"dmgScale", "hpScale", "gemScale", "coinScale", "nextWave"};
  // Damage, health and next-wave values differ from each other and from the 3 in the hard column,
  // so a mixed-up row or column shows in the test.
  const char* normal[] = {"1.5", "2", "1", "1", "12"};
  for (std::size_t w = 0; w < grids.size(); ++w) {
    rows.push_back({"Wave", std::to_string(w + 1)});
    for (int r = 0; r < 5; ++r) {
      std::vector<std::string> row = {titles[r], normal[r], "3"};
      // Each grid needs at least five rows, as Grid makes them; the index is not checked.
      const auto& cells = grids[w][static_cast<std::size_t>(r)];
      row.insert(row.end(), cells.begin(), cells.end());
      rows.push_back(row);
    }
  }
  return rows;
}

// Five grid rows with only the first one filled; an empty row leaves its sheet row with just the
// title and the two config cells.
std::vector<std::vector<std::string>> Grid(std::vector<std::string> firstRow = {}) {
  std::vector<std::vector<std::string>> g(5);
  g[0] = std::move(firstRow);
  return g;
}

// A spreadsheet in memory that records which worksheets were asked for.
struct MemoryReader : SpreadsheetReader {
  std::map<std::string, Rows> sheets;
  std::vector<std::string> asked;
  std::optional<Worksheet> Read(const std::string& name) override {
    // Noted before the lookup, so a request for a worksheet that does not exist is recorded too.
    asked.push_back(name);
    auto it = sheets.find(name);
    if (it == sheets.end()) return std::nullopt;
    return Worksheet(name, it->second);
  }
};

}  // namespace

TEST(ChapterImport, ReadsWaveBlocksWhileWholeBlocksFit) {
  struct Case {
    int rows;
    std::size_t waves;
  };
  // Two waves fill 10 + 2 * 6 = 22 rows. With 21 the second block lacks its last row and is
  // dropped whole; 16 rows hold exactly one block, and 15 hold none.
  for (const Case c : {Case{22, 2}, Case{21, 1}, Case{16, 1}, Case{15, 0}}) {
    Rows rows = LevelRows({Grid({"", "5"}), Grid({"", "6"})});
    rows.resize(static_cast<std::size_t>(c.rows));
    ChapterLevel level;
    ImportLevelStats(level, Worksheet("01", rows));
    EXPECT_EQ(level.waves.size(), c.waves) << c.rows << " rows";
  }
}

TEST(ChapterImport, BuildsWavesBossesAndUsedEnemies) {
  // Wave 1: 3 at column 0, 20 at column 2; wave 2: 3 twice, 21 once; a number in cell 3 (column -1) is left out.
  auto wave1 = Grid({"", "3", "", "20"});
  auto wave2 = Grid({"9", "3", "x", "3"});
  // The sixth cell is grid column 4, as the first cell is column -1, so 21 is expected at row 4,
  // column 4.
  wave2[4] = {"", "", "", "", "", "21"};
  // Has to exist before the import runs, or the messages checked at the end would not be captured.
  engine::LogCapture log;
  ChapterLevel level;
  ImportLevelStats(level, Worksheet("04", LevelRows({wave1, wave2})));
  ASSERT_EQ(level.waves.size(), 2u);
  const auto& w1 = level.waves[0];
  EXPECT_EQ(w1.index, 1);
  EXPECT_EQ(w1.name, "Wave 1");
  EXPECT_EQ(w1.normalConfig.dmgScale, 1.5f);
  EXPECT_EQ(w1.normalConfig.hpScale, 2.0f);
  EXPECT_EQ(w1.normalConfig.nextWave, 12.0f);
  EXPECT_EQ(w1.hardConfig.hpScale, 3.0f);
  using Tavrin::GamePlay::WaveEnemyInfo;
  EXPECT_EQ(w1.enemies, (std::vector<WaveEnemyInfo>{{3, 0, 0, false}, {20, 0, 2, true}}));
  // The "x" in column 1 gives no enemy and does not stop the import, unlike a bad config cell.
  EXPECT_EQ(level.waves[1].enemies,
            (std::vector<WaveEnemyInfo>{{3, 0, 0, false}, {3, 0, 2, false}, {21, 4, 4, false}}));
  // Totals run over both waves: enemy 3 stands once in wave 1 and twice in wave 2, which makes 3.
  // The 9 that was left out is not counted.
  EXPECT_EQ(level.usedEnemies, (std::vector<ChapterLevel::UsedEnemy>{{3, 3}, {20, 1}, {21, 1}}));
  EXPECT_TRUE(log.Contains("Enemy 20 at (0,2)"));
  EXPECT_TRUE(log.Contains("worksheet 04, row 18, column D: enemy 9 would stand in grid column -1; left out"));
}

TEST(ChapterImport, RewardsComeInTypeOrderAndOnlyAbovezero) {
  ChapterLevel level;
  // Hero is given first but expected last. Zero, negative, empty and non-numeric amounts are
  // dropped for their own column only: "lots" gives no normal EXP reward, while the 30 beside it
  // still gives a hard one.
  ImportLevelStats(level, Worksheet("01", LevelRows({Grid()}, {{"Hero", {"2", ""}},
                                                               {"CoinReward", {"150", "225"}},
                                                               {"GemReward", {"0", "-3"}},
                                                               {"ExpReward", {"lots", "30"}},
                                                               {"GoldKey", {"1", "1"}}})));
  std::vector<std::pair<RewardType, int>> normal, hard;
  for (const auto& r : level.normalRewards) normal.emplace_back(r.type, r.value);
  for (const auto& r : level.hardRewards) hard.emplace_back(r.type, r.value);
  using P = std::pair<RewardType, int>;
  EXPECT_EQ(normal, (std::vector<P>{{RewardType::COIN, 150}, {RewardType::GOLD_KEY, 1}, {RewardType::HERO, 2}}));
  EXPECT_EQ(hard, (std::vector<P>{{RewardType::COIN, 225}, {RewardType::EXP, 30}, {RewardType::GOLD_KEY, 1}}));
  // The name comes from the reward type, not from the sheet's title "CoinReward".
  EXPECT_EQ(level.normalRewards[0].name, "COIN");
}

TEST(ChapterImport, AChapterAsksForEachLevelSheetByItsTwoDigitName) {
  MemoryReader reader;
  reader.sheets["Info"] = {{"KEY", "VALUE"},           {"ID", "2"},
                           {"NAME", "Amber Dunes"},    {"NAME_VI", "Đồi Cát Hổ Phách"},
                           {"BG", "Chapter2"},         {"BANNER", "Chapter2"},
                           {"THEME_COLOR", "#C98B3C"}, {"LEVEL", "12"}};
  for (int i = 1; i <= 12; ++i) reader.sheets[LevelWorksheetName(i)] = LevelRows({Grid({"", "1"})});
  const auto chapter = ImportChapter(reader);
  // Info has to come first, since its LEVEL row says how many level sheets to ask for; each one is
  // then read once, in order.
  EXPECT_EQ(reader.asked,
            (std::vector<std::string>{"Info", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
  EXPECT_EQ(chapter.basic.id, 2);
  EXPECT_EQ(chapter.basic.chapName, "Amber Dunes");
  EXPECT_EQ(chapter.basic.chapNames, (std::map<std::string, std::string>{{"vi", "Đồi Cát Hổ Phách"}}));
  EXPECT_EQ(chapter.basic.bannerName, "Chapter2");
  ASSERT_EQ(chapter.levels.size(), 12u);
  // Index 10 is the first place where the name, the level number and the two-digit sheet name "11"
  // can be checked past 9.
  EXPECT_EQ(chapter.levels[10].name, "Level 11");
  EXPECT_EQ(chapter.levels[10].level, 11);
  EXPECT_EQ(chapter.levels[10].chapter, 2);
  EXPECT_EQ(chapter.levels[10].id, 0);
}

TEST(ChapterImport, MalformedCellsAndMissingSheetsStopTheImportWithTheirPlace) {
  struct Case {
    std::string name;
    std::function<void(MemoryReader&)> damage;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"config", [](MemoryReader& r) { r.sheets["01"][12][1] = "fast"; },
       "worksheet 01, row 13, column B: \"fast\" is not a number"},
      {"wave number", [](MemoryReader& r) { r.sheets["01"][10][1] = "one"; },
       "worksheet 01, row 11, column B: \"one\" is not a whole number"},
      {"level count", [](MemoryReader& r) { r.sheets["Info"][2][1] = "x"; },
       "worksheet Info, row 3, column B: \"x\" is not a whole number"},
      {"missing level", [](MemoryReader& r) { r.sheets.erase("01"); }, "the spreadsheet has no worksheet 01"},
      {"missing info row", [](MemoryReader& r) { r.sheets["Info"].pop_back(); },
       "worksheet Info: no row THEME_COLOR with a VALUE column"},
  };
  // Each case starts from a fresh, valid spreadsheet, so the one damaged place is the only cause
  // of its error. The single wave gives sheet 01 sixteen rows, enough for the indexes 10 and 12
  // that the cases overwrite.
  for (const Case& c : cases) {
    MemoryReader reader;
    reader.sheets["Info"] = {{"KEY", "VALUE"}, {"ID", "1"},     {"LEVEL", "1"},         {"NAME", "n"},
                             {"BG", "b"},      {"BANNER", "b"}, {"THEME_COLOR", "#fff"}};
    reader.sheets["01"] = LevelRows({Grid({"", "1"})});
    c.damage(reader);
    try {
      ImportChapter(reader);
      // Reached only when the import accepts the damaged sheet.
      ADD_FAILURE() << c.name;
    } catch (const ImportError& e) {
      EXPECT_EQ(e.what(), c.message) << c.name;
    }
  }
}
