/*
 * Checks that JSON and spreadsheet text turn into typed game tables, and that malformed text is
 * refused with a message naming the file and the field. The JSON cases hand literal text to
 * ParseTable and inspect either the struct or the TableFormatError it throws. The sheet case fills
 * a level table from rows of text cells instead. The repository case loads real files from a
 * temporary folder, where one refused table must not stop the others from loading.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/tables/TablesRepository.h"
#include "tests/support/TempFolder.h"

using namespace Tavrin::Data;

namespace {

// One hero with one level row, with `data` fields spliced in.
std::string HeroesJson(const std::string& dataFields) {
  // The argument is pasted right after `"id": 1`, so it has to bring its own leading comma: `,
  // "hp": 12.5` gives `{"id": 1, "hp": 12.5}`.
  return R"({"items": [{"data": {"id": 1)" + dataFields +
         R"(}, "LevelData": {"levels": [{"level": 1, "dmg": 20}]}, "Skills": [{"name": "S", "percentDmg": 1.5}]}]})";
}

// Parses under the fixed name "Data/Heroes", which is why the expected messages start with it.
// Other exception types pass through and fail the test, and a parse that succeeds gives a text
// that matches none of the expected messages.
std::string ErrorOf(const std::string& text) {
  try {
    ParseTable<HeroBaseData>(text, "Data/Heroes");
  } catch (const TableFormatError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(TableJson, ReadsByFieldNameAndKeepsDefaults) {
  const auto heroes = ParseTable<HeroBaseData>(HeroesJson(R"(, "weaponType": 3, "critDmgScale": 1.75)"), "test");
  ASSERT_EQ(heroes.items.size(), 1u);
  const UnitDataDetail& hero = heroes.items[0];
  EXPECT_EQ(hero.data.weaponType, WeaponType::GUN);
  EXPECT_FLOAT_EQ(hero.data.critDmgScale, 1.75f);
  // The JSON gives neither `side` nor `infoWorksheet`, so both values come from the defaults of
  // the structs.
  EXPECT_EQ(hero.data.side, Side::KINGDOM);
  EXPECT_EQ(hero.LevelData.infoWorksheet, "Hero01");
  EXPECT_EQ(hero.GetLevelData(1).dmg, 20);
  EXPECT_FLOAT_EQ(hero.Skills[0].percentDmg, 1.5f);

  const auto enemies = ParseTable<EnemyBaseData>(R"({"items": [{"id": 4, "atkType": 10}]})", "test");
  EXPECT_EQ(enemies.items[0].atkType, UnitAttackType::MIX);
  EXPECT_FLOAT_EQ(enemies.items[0].projectileSpeed, 5);
}

TEST(TableJson, ErrorsNameTheFileAndTheField) {
  // In the reported path, list positions count from zero in brackets and fields are joined by
  // dots. A bad value is reported at its own field, but an unknown name at the object that holds
  // it. Fractions are refused for whole-number and enum fields, not rounded: 12.5 for `hp` is an
  // error.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {HeroesJson(R"(, "weaponType": 7)"), "Data/Heroes: items[0].data.weaponType: 7 is not a WeaponType"},
      {HeroesJson(R"(, "side": 1.5)"), "Data/Heroes: items[0].data.side: 1.5 is not a Side"},
      {HeroesJson(R"(, "hp": 12.5)"), "Data/Heroes: items[0].data.hp: expected a whole number, got 12.5"},
      {HeroesJson(R"(, "name": 3)"), "Data/Heroes: items[0].data.name: expected text, got 3"},
      {HeroesJson(R"(, "wepaonType": 1)"), "Data/Heroes: items[0].data: unknown field \"wepaonType\""},
      {R"({"items": {}})", "Data/Heroes: items: expected a list, got {}"},
      {R"({"items": [{"Skills": [{"name": "S"}, 4]}]})", "Data/Heroes: items[0].Skills[1]: expected an object, got 4"},
      {R"([])", "Data/Heroes: expected an object, got []"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error);
  // The list is cut off in the middle. Just the file prefix is required, which leaves the wording
  // after it free.
  EXPECT_NE(ErrorOf(R"({"items": [)").find("Data/Heroes: "), std::string::npos);  // syntax errors too
}

TEST(TableJson, RewardsAndColoursInsideTables) {
  const auto levels = ParseTable<UserEXP>(
      R"({"baseRewards": [{"type": 1, "value": 5}], "dataArray": [{"level": 1, "rewards": [{"type": 13, "value": 1}]}]})",
      "test");
  EXPECT_EQ(levels.baseRewards[0].type, RewardType::GEM);
  EXPECT_EQ(levels.dataArray[0].rewards[0].type, RewardType::GOLD_KEY);

  try {
    ParseTable<UserEXP>(R"({"dataArray": [{"level": 1}, {"level": 2, "rewards": [{"type": 99}]}]})",
                        "Data/PlayerLevels");
    FAIL() << "a reward type outside the list was accepted";
  } catch (const TableFormatError& e) {
    // With a start position of 0, rfind can match at the very beginning and nowhere else, so this
    // is a starts-with check. The first row has no rewards and passes; the path points to the
    // second row, index 1.
    EXPECT_EQ(std::string(e.what()).rfind("Data/PlayerLevels: dataArray[1].rewards[0]: ", 0), 0u) << e.what();
  }

  const auto equipment =
      ParseTable<EquipmentData>(R"({"baseStat": {"stats": [{"rarity": 5, "Color": "#FFB020"}]}})", "test");
  // Six hex digits carry no alpha, which then becomes 0xFF, fully opaque.
  EXPECT_EQ(equipment.baseStat.stats[0].Color, (engine::Color{0xFF, 0xB0, 0x20, 0xFF}));
  EXPECT_THROW(ParseTable<EquipmentData>(R"({"baseStat": {"stats": [{"Color": "orange"}]}})", "test"),
               TableFormatError);
}

TEST(TableJson, WritesWhatItReads) {
  EquipmentData table;
  // The four channels differ, so a swapped order would show in the written text: {1, 2, 3, 4}
  // becomes two hex digits per channel with alpha last.
  table.baseStat.stats = {RarityStat{.rarity = Rarity::LEGENDARY, .maxLevel = 50, .Color = {1, 2, 3, 4}}};
  table.items = {EquipmentItem{.id = 301, .name = "WEAPON_301_NAME", .weaponType = WeaponType::GUN, .baseDmg = 5}};
  table.scrollCosts = {0, 1, 1};
  const nlohmann::json j = table;
  EXPECT_EQ(j["baseStat"]["stats"][0]["Color"], "#01020304");
  EXPECT_EQ(j["items"][0]["weaponType"], 3);
  const auto back = ParseTable<EquipmentData>(j.dump(), "test");
  // Comparing the two JSON forms covers the written fields without needing an equality operator on
  // the table type.
  EXPECT_EQ(nlohmann::json(back), j);
}

TEST(UnitLevelData, SpreadsheetImport) {
  // The first row is a header and gives no level. Cells are text that the import converts, and a
  // row with an empty level cell ends it, so two levels come out of the four data rows.
  const SheetRows sheet = {
      {"Level", "HP", "DMG", "Range", "Rate", "Crit", "CritDmg", "Coin", "Gem", "Evolve"},
      {"1", "100", "10", "8.5", "1", "5", "1.5", "0", "0", ""},
      {"2", "120", "12", "8.5", "1.1", "5.5", "1.6", "250", "3", " TRUE "},
      {"", "999"},  // the import stops here, although a row follows
      {"4", "160", "16", "8.5", "1.3", "6", "1.8", "450", "0", "false"},
  };
  engine::LogCapture log;
  UnitLevelData table;
  table.UpdateInfoStats(&sheet);
  ASSERT_EQ(table.levels.size(), 2u);
  EXPECT_EQ(table.levels[1].coinCost, 250);
  EXPECT_EQ(table.levels[1].gemCost, 3);
  EXPECT_FLOAT_EQ(table.levels[1].atkRate, 1.1f);
  EXPECT_TRUE(table.levels[1].evolve);
  EXPECT_FALSE(table.levels[0].evolve);
  // One space after the equals sign belongs to the message and the other to the cell: " TRUE " is
  // logged in lower case with its own spaces kept, yet still counts as true.
  EXPECT_TRUE(log.Contains("level 2, evolve =  true "));

  table.UpdateInfoStats(nullptr);  // nothing read: nothing changes
  EXPECT_EQ(table.levels.size(), 2u);

  // Row 1 has no evolve cell and is still accepted. "1x0" throws instead of being read as 1. The
  // table held two levels before this call and holds one after it, so old rows are gone by the
  // time a bad cell is met.
  const SheetRows broken = {{"header"}, {"1", "100", "10", "8", "1", "5", "1.5", "0", "0"}, {"2", "1x0"}};
  EXPECT_THROW(table.UpdateInfoStats(&broken), std::invalid_argument);
  EXPECT_EQ(table.levels.size(), 1u);  // rows read before the bad cell stay
}

TEST(TablesRepository, RefusesABrokenTableAndLoadsTheRest) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "Data");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(folder / "Data/Heroes.json") << HeroesJson(R"(, "weaponType": 9)");
  std::ofstream(folder / "Data/Wall.json") << R"({"id": 1, "hp": 900})";
  engine::Resources resources;
  resources.SetRoot(folder.path());

  engine::LogCapture log;
  TablesRepository repository;
  // One refused table is enough for a false result, although the wall table is loaded and usable.
  // The heroes list stays empty instead of holding part of the file.
  EXPECT_FALSE(repository.Load(resources));
  EXPECT_TRUE(repository.tables().heroes.items.empty());
  EXPECT_EQ(repository.tables().wall.hp, 900);
  ASSERT_FALSE(repository.errors().empty());
  // This needs the heroes error to be recorded first, so it depends on the order in which tables
  // are loaded.
  EXPECT_EQ(repository.errors()[0], "Data/Heroes: items[0].data.weaponType: 9 is not a WeaponType");
  EXPECT_TRUE(log.Contains("Table refused, left empty: Data/Heroes: items[0].data.weaponType: 9 is not a WeaponType"));
  EXPECT_TRUE(log.Contains("Table refused, left empty: Data/Bow: file not found"));
  // Refused tables report only their refusal, not the emptiness that follows from it.
  EXPECT_TRUE(repository.problems().empty());
}
