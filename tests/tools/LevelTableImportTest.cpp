/*
 * Checks that a level worksheet replaces the level rows inside an existing JSON data file. Both
 * tests import the shared kSheet: one into a file with a list of items, where the target carries
 * an id, the other into a file that is a single record, where it carries none. Results are read
 * back from disk, since the import rewrites the file in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "game/content/Files.h"
#include "tests/support/TempFolder.h"
#include "tools/authoring/LevelTableImport.h"

using namespace Tavrin::Authoring;

namespace {

std::string Read(const std::filesystem::path& p) { return Tavrin::Content::ReadFileText(p); }

// The row with an empty LEVEL ends the table, so its 999 and the complete row for level 4 after it
// must not come through.
const Worksheet kSheet("Hero02", {{"LEVEL", "HP", "DMG", "RANGE", "RATE", "CRIT", "CRITDMG", "COIN", "GEM", "EVOLVE"},
                                  {"1", "300", "20", "10", "1", "10", "1.5", "0", "0", ""},
                                  {"2", "330", "22", "10.02", "1.01", "10.2", "1.52", "70", "1", "TRUE"},
                                  {"", "999"},
                                  {"4", "1", "1", "1", "1", "1", "1", "1", "1", ""}});

}  // namespace

TEST(LevelTableImport, ReplacesOneHerosRowsAndKeepsTheRestOfTheFile) {
  testsupport::TempFolder folder;
  const auto file = folder / "Heroes.json";
  std::ofstream(file) << R"({"items": [{"data": {"id": 1}, "LevelData": {"levels": [], "infoWorksheet": "Hero01"}},
                                        {"data": {"id": 2, "name": "HERO02_NAME"}, "LevelData": {"levels": [{"level": 9}]}}]})";
  EXPECT_EQ(ImportLevelTable(kSheet, {file, 2}), 2);  // stops at the first empty level cell
  const auto data = nlohmann::json::parse(Read(file));
  EXPECT_EQ(data["items"][0]["LevelData"]["infoWorksheet"], "Hero01");
  EXPECT_TRUE(data["items"][0]["LevelData"]["levels"].empty());
  EXPECT_EQ(data["items"][1]["data"]["name"], "HERO02_NAME");
  const auto& rows = data["items"][1]["LevelData"]["levels"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]["coinCost"], 70);
  EXPECT_EQ(rows[1]["gemCost"], 1);
  EXPECT_EQ(rows[1]["evolve"], true);
  // Checked on the raw text because parsing hides field order and line layout. A float 10.02
  // widened to double would print as 10.0200004 and more digits.
  EXPECT_NE(Read(file).find(R"({"level": 2, "hp": 330, "dmg": 22, "atkRange": 10.02, "atkRate": 1.01,)"),
            std::string::npos)
      << "one row a line, in the table's field order, with short float digits";
}

TEST(LevelTableImport, ReportsBadTargetsAndCells) {
  testsupport::TempFolder folder;
  const auto file = folder / "Bow.json";
  std::ofstream(file) << R"({"id": 1, "LevelData": {"levels": []}})";
  // Without an id the rows go into the LevelData at the top of the file. The same file has no item
  // 3, so the target with that id is refused.
  EXPECT_EQ(ImportLevelTable(kSheet, {file, std::nullopt}), 2);
  EXPECT_EQ(nlohmann::json::parse(Read(file))["LevelData"]["levels"].size(), 2u);
  EXPECT_THROW(ImportLevelTable(kSheet, {file, 3}), ImportError);
  EXPECT_THROW(ImportLevelTable(kSheet, {folder / "none.json", std::nullopt}), ImportError);
  const Worksheet bad("Hero01", {{"LEVEL"}, {"1", "300", "twenty"}});
  try {
    ImportLevelTable(bad, {file, std::nullopt});
    ADD_FAILURE();
  } catch (const ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("worksheet Hero01, row 2"), std::string::npos) << e.what();
  }
}
