#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/resources/Resources.h"
#include "game/content/AES.h"
#include "game/content/Files.h"
#include "game/data/tables/TablesRepository.h"
#include "tools/authoring/ChapterImport.h"
#include "tools/authoring/ContentValidator.h"
#include "tools/authoring/CsvFolderReader.h"

using namespace Tavrin::Authoring;
using Ossel::AESEncryption::AES;
namespace fs = std::filesystem;

namespace {

// The build's Resources: the test environment points TAVRIN_RESOURCES there.
fs::path BuiltMapCache() { return fs::path(std::getenv("TAVRIN_RESOURCES")) / "MapCache"; }
fs::path SourceFolder(int chapter) {
  return fs::path(TAVRIN_SOURCE_DIR) / "content" / fmt::format("chapter{0:02}", chapter);
}

template <class T>
T SourceTable(const char* name) {
  return Tavrin::Data::ParseTable<T>(
      Tavrin::Content::ReadFileText(fs::path(TAVRIN_SOURCE_DIR) / "Resources" / "Data" / name), name);
}

std::set<int> EnemyIds() {
  std::set<int> ids;
  for (const auto& e : SourceTable<Tavrin::Data::EnemyBaseData>("Enemies.json").items) ids.insert(e.id);
  return ids;
}

}  // namespace

TEST(ShippedContent, TheBuiltFilesDecipherToTheSourceSheets) {
  const auto world = AES::LoadWorld(BuiltMapCache() / "world.json");
  ASSERT_GE(world.chapterLinks.size(), 3u);
  for (std::size_t id = 1; id <= world.chapterLinks.size(); ++id) {
    SCOPED_TRACE(id);
    CsvFolderReader source(SourceFolder(static_cast<int>(id)));
    EXPECT_EQ(AES::GetChapter(BuiltMapCache() / fmt::format("{0}.json", id)), ImportChapter(source));
  }
  EXPECT_FALSE(fs::exists(SourceFolder(static_cast<int>(world.chapterLinks.size()) + 1)));
}

TEST(ShippedContent, IsSoundAndGrowsHarder) {
  const auto problems = ValidateFolder(BuiltMapCache(), EnemyIds());
  for (const auto& p : problems) ADD_FAILURE() << p.ToString();

  const auto world = AES::LoadWorld(BuiltMapCache() / "world.json");
  double previousOpening = 0, previousFinale = 0;
  for (std::size_t id = 1; id <= world.chapterLinks.size(); ++id) {
    const auto chapter = AES::GetChapter(BuiltMapCache() / fmt::format("{0}.json", id));
    ASSERT_GE(chapter.levels.size(), 10u);
    // The last level ends on a boss.
    bool boss = false;
    for (const auto& e : chapter.levels.back().waves.back().enemies) boss = boss || (e.isBoss && e.enemyId % 10 == 0);
    EXPECT_TRUE(boss) << "chapter " << id;
    // Strength of a level: enemies x chapter factor x hp scale over its waves. Each chapter opens
    // and ends harder than the one before, and ends harder than it opens.
    auto strength = [&](const Tavrin::GamePlay::ChapterLevel& level) {
      double s = 0;
      for (const auto& w : level.waves)
        s += static_cast<double>(w.enemies.size()) * w.normalConfig.hpScale * level.chapter;
      return s;
    };
    const double opening = strength(chapter.levels.front()), finale = strength(chapter.levels.back());
    EXPECT_GT(opening, previousOpening) << "chapter " << id;
    EXPECT_GT(finale, previousFinale) << "chapter " << id;
    EXPECT_GT(finale, opening) << "chapter " << id;
    previousOpening = opening;
    previousFinale = finale;
  }
}

TEST(ShippedContent, TheFirstLevelsFallToTheWallBowAlone) {
  // A new player has no hero: the level-1 bow (one arrow a second at its attack rate)
  // must clear each wave of chapter 1's first three levels within the wave's clock.
  const auto bow = SourceTable<Tavrin::Data::UnitBaseInfo>("Bow.json");
  const auto enemies = SourceTable<Tavrin::Data::EnemyBaseData>("Enemies.json");
  const auto& row = bow.GetLevelData(1);
  const double bowPerSecond = row.dmg * row.atkRate;
  const auto chapter = AES::GetChapter(BuiltMapCache() / "1.json");
  for (int l = 0; l < 3; ++l) {
    for (const auto& wave : chapter.levels[static_cast<std::size_t>(l)].waves) {
      double health = 0;
      for (const auto& e : wave.enemies) {
        const auto* kind = enemies.GetData(e.enemyId);
        ASSERT_NE(kind, nullptr);
        health += static_cast<int>(kind->hp * wave.normalConfig.hpScale);
      }
      EXPECT_LE(health, bowPerSecond * wave.normalConfig.nextWave) << "level " << l + 1 << " " << wave.name;
    }
  }
}
