/*
 * Turns the worksheets of one spreadsheet into a chapter in memory, starting with the info sheet,
 * because its LEVEL row says how many level sheets to ask the reader for. Each level sheet is then
 * read by position, in blocks of rows that hold one wave each, except for its rewards, which are
 * found by row and column title. A level's waves and its used-enemy counts are filled in the same
 * pass, so they agree. A missing sheet or a malformed required cell ends the import with an
 * ImportError and no chapter is returned.
 */
#include "tools/authoring/ChapterImport.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace Tavrin::Authoring {

using engine::Log;
using GamePlay::ChapterLevel;
using GamePlay::EnemyWave;
using GamePlay::EnemyWaveConfig;
using GamePlay::WaveEnemyInfo;
using Tavrin::Data::RewardItem;
using Tavrin::Data::RewardType;

namespace {

// The order here is the order of the rewards in the level, whatever the order of the rows in the
// sheet. The array size is written out, so a new row needs the 8 raised as well.
constexpr std::array<std::pair<std::string_view, RewardType>, 8> kRewardRows = {{
    {"CoinReward", RewardType::COIN},
    {"GemReward", RewardType::GEM},
    {"ExpReward", RewardType::EXP},
    {"SpinTicket", RewardType::SPIN_TICKET},
    {"Weapon", RewardType::WEAPON},
    {"WeaponScroll", RewardType::WEAPON_SCROLL},
    {"GoldKey", RewardType::GOLD_KEY},
    {"Hero", RewardType::HERO},
}};

constexpr std::string_view kNameIn = "NAME_";
// One row for the wave number and five below it, which the scales and the enemy grid share: a
// block at row 11 covers rows 11 to 16 and the next starts at 17.
constexpr int kBlockRows = 6;
constexpr int kGridFirstCell = ChapterLevel::enemyStartCol;                  // cell 3: grid column -1
constexpr int kGridLastCell = kGridFirstCell + ChapterLevel::enemyColCount;  // cell 8: grid column 4

std::vector<RewardItem> Rewards(const Worksheet& sheet, std::string_view column) {
  std::vector<RewardItem> rewards;
  for (const auto& [title, type] : kRewardRows) {
    const auto at = sheet.Locate(title, column);
    if (!at) continue;
    const auto value = sheet.TryInt(at->first, at->second);
    if (value && *value > 0) rewards.push_back(RewardItem::Init("", type, *value));
  }
  return rewards;
}

// `k` is the block's first row and `cell` the column of the difficulty. Float throws on a cell
// without a number, so a wave needs all five values for normal and for hard.
EnemyWaveConfig Config(const Worksheet& sheet, int k, int cell) {
  EnemyWaveConfig c;
  c.dmgScale = sheet.Float(k + 1, cell);
  c.hpScale = sheet.Float(k + 2, cell);
  c.gemScale = sheet.Float(k + 3, cell);
  c.coinScale = sheet.Float(k + 4, cell);
  c.nextWave = sheet.Float(k + 5, cell);
  return c;
}

// Keeps one entry per enemy id, in order of first appearance: ids 3, 7, 3 give {3, 2} and {7, 1}.
void CountEnemy(ChapterLevel& level, int id) {
  for (auto& used : level.usedEnemies)
    if (used.id == id) {
      ++used.amount;
      return;
    }
  level.usedEnemies.push_back({id, 1});
}

int InfoInt(const Worksheet& sheet, std::string_view title) {
  const auto at = sheet.Locate(title, "VALUE");
  if (!at) throw ImportError(fmt::format("worksheet {0}: no row {1} with a VALUE column", sheet.name(), title));
  return sheet.Int(at->first, at->second);
}

// A blank VALUE passes here and gives an empty text, whereas InfoInt throws on one.
std::string InfoText(const Worksheet& sheet, std::string_view title) {
  auto text = sheet.Cell(title, "VALUE");
  if (!text) throw ImportError(fmt::format("worksheet {0}: no row {1} with a VALUE column", sheet.name(), title));
  return *text;
}

}  // namespace

std::string LevelWorksheetName(int level) { return level <= 9 ? fmt::format("0{0}", level) : std::to_string(level); }

void ImportLevelRewards(ChapterLevel& level, const Worksheet& sheet) {
  level.normalRewards = Rewards(sheet, ChapterLevel::NORMAL_COL);
  level.hardRewards = Rewards(sheet, ChapterLevel::HARD_COL);
}

void ImportLevelStats(ChapterLevel& level, const Worksheet& sheet) {
  // Waves and counts are appended below, so a level imported a second time would hold them twice
  // without the clearing.
  level.waves.clear();
  ImportLevelRewards(level, sheet);
  level.usedEnemies.clear();
  // A block counts when its last row exists too. Within MAX_ROW, 28 rows give waves at 11, 17 and
  // 23; with 27 rows the block at 23 is dropped without a message.
  for (int k = ChapterLevel::WAVE_START_ROW;
       k <= sheet.RowCount() - ChapterLevel::enemyRowCount && sheet.HasRow(k) && k <= ChapterLevel::MAX_ROW;
       k += kBlockRows) {
    EnemyWave wave;
    wave.index = sheet.Int(k, 1);
    wave.name = fmt::format("Wave {0}", wave.index);
    wave.normalConfig = Config(sheet, k, 1);
    wave.hardConfig = Config(sheet, k, 2);
    for (int r = 0; r < ChapterLevel::enemyRowCount; ++r) {
      const int row = k + 1 + r;
      for (int cell = kGridFirstCell; cell <= kGridLastCell; ++cell) {
        const auto id = sheet.TryInt(row, cell);
        if (!id) continue;
        if (cell == kGridFirstCell) {
          Log::Warning("worksheet {0}, row {1}, column {2}: enemy {3} would stand in grid column -1; left out",
                       sheet.name(), row, ColumnLetters(cell), *id);
          continue;
        }
        // Cell 4 becomes column 0 and cell 8 column 4; the extra 1 accounts for the cell left out
        // above.
        const int column = cell - ChapterLevel::enemyStartCol - 1;
        Log::Info("Enemy {0} at ({1},{2})", *id, r, column);
        // Ids divisible by ten are marked as bosses: 20 is one, 21 is not.
        wave.enemies.emplace_back(*id, r, column, *id % 10 == 0);
        CountEnemy(level, *id);
      }
    }
    level.waves.push_back(std::move(wave));
  }
}

Content::Chapter ImportChapter(SpreadsheetReader& reader, const std::string& infoWorksheet) {
  const auto info = reader.Read(infoWorksheet);
  if (!info) throw ImportError(fmt::format("the spreadsheet has no worksheet {0}", infoWorksheet));
  Content::Chapter chapter;
  chapter.basic.id = InfoInt(*info, "ID");
  chapter.basic.chapName = InfoText(*info, "NAME");
  chapter.basic.bgName = InfoText(*info, "BG");
  chapter.basic.bannerName = InfoText(*info, "BANNER");
  chapter.basic.themeColor = InfoText(*info, "THEME_COLOR");
  chapter.basic.levelAmount = InfoInt(*info, "LEVEL");
  // NAME_VI and the like: the chapter's name in another language, by its code.
  for (const std::vector<std::string>& row : info->rows()) {
    // The size test drops a bare "NAME_", which has no language code; plain NAME lacks the
    // underscore and does not match.
    if (row.empty() || !row[0].starts_with(kNameIn) || row[0].size() == kNameIn.size()) continue;
    std::string language = row[0].substr(kNameIn.size());
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const auto name = info->Cell(row[0], "VALUE"); name && !name->empty())
      chapter.basic.chapNames[language] = *name;
  }
  Log::Info("Worksheet {0}: chapter {1} \"{2}\" with {3} levels", infoWorksheet, chapter.basic.id,
            chapter.basic.chapName, chapter.basic.levelAmount);

  // With LEVEL 12 the sheets 01 to 12 must exist; a thirteenth is not read.
  for (int i = 1; i <= chapter.basic.levelAmount; ++i) {
    ChapterLevel level;
    level.name = fmt::format("Level {0}", i);
    level.level = i;
    level.chapter = chapter.basic.id;
    const std::string name = LevelWorksheetName(i);
    Log::Info("Get data from work sheet: {0}", name);
    const auto sheet = reader.Read(name);
    if (!sheet) throw ImportError(fmt::format("the spreadsheet has no worksheet {0}", name));
    ImportLevelStats(level, *sheet);
    std::size_t entries = 0;
    for (const auto& wave : level.waves) entries += wave.enemies.size();
    Log::Info("Worksheet {0}: {1} waves, {2} enemies, {3} rewards", name, level.waves.size(), entries,
              level.normalRewards.size());
    chapter.levels.push_back(std::move(level));
  }
  return chapter;
}

}  // namespace Tavrin::Authoring
