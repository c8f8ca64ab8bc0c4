/*
 * Looks up rows of a level table and fills that table from worksheet text. The import walks the
 * sheet downwards, fetching each cell with a bounds check, trimming it and parsing it strictly,
 * and appends one finished row at a time. Lookups go by the stored level number rather than by
 * position, and the next-level queries build on that same search.
 */
#include "game/data/tables/UnitLevel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/platform/StdCompat.h"

namespace Tavrin::Data {
namespace {

constexpr UpgradeCost UNAFFORDABLE{100000, 100000};

// Rows count from 1 and columns from 0, so row 2, column 0 is sheet[1][0]. Rows may differ in
// length; a cell beyond its own row's end gives nullptr.
const std::string* CellAt(const SheetRows& sheet, int row, int col) {
  if (row < 1 || row > static_cast<int>(sheet.size())) return nullptr;
  const auto& cells = sheet[static_cast<std::size_t>(row - 1)];
  if (col < 0 || col >= static_cast<int>(cells.size())) return nullptr;
  return &cells[static_cast<std::size_t>(col)];
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

template <class T>
T ParseCell(const SheetRows& sheet, int row, int col) {
  const std::string* cell = CellAt(sheet, row, col);
  const std::string_view text = Trimmed(cell ? std::string_view(*cell) : std::string_view());
  T value{};
  const auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
  // An absent cell arrives here as empty text and fails like a blank one. The end check rejects
  // trailing characters, so "12a" throws instead of becoming 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(fmt::format("row {0}, column {1}: \"{2}\" is not a number", row, col, text));
  return value;
}

}  // namespace

DamageInfo UnitLevel::GetDmgInfo(std::int32_t bonusDmg) const { return DamageInfo(dmg + bonusDmg, critRate, critDmg); }

// The pointer refers into `levels`, so an import that replaces the rows invalidates it.
const UnitLevel* UnitLevelData::Find(std::int32_t level) const {
  const auto it = std::find_if(levels.begin(), levels.end(), [&](const UnitLevel& row) { return row.level == level; });
  return it == levels.end() ? nullptr : &*it;
}

const UnitLevel* UnitLevelData::GetNextLevel(std::int32_t curLevel) const { return Find(curLevel + 1); }

UpgradeCost UnitLevelData::GetNextLevelCost(std::int32_t curLevel) const {
  if (curLevel < 0 || curLevel >= static_cast<std::int32_t>(levels.size()) - 1) return UNAFFORDABLE;
  const UnitLevel* next = GetNextLevel(curLevel);
  // The bound above counts rows, not level numbers, so a gap in the numbering can still leave no
  // next row.
  return next ? UpgradeCost{next->coinCost, next->gemCost} : UNAFFORDABLE;
}

void UnitLevelData::UpdateInfoStats(const SheetRows* sheet) {
  if (!sheet) return;
  levels.clear();
  // The loop needs no upper bound: past the last row CellAt returns nullptr, which ends it.
  for (int row = START_ROW;; ++row) {
    const std::string* first = CellAt(*sheet, row, LEVEL_COL);
    if (!first || Trimmed(*first).empty()) break;
    UnitLevel unit;
    unit.level = ParseCell<std::int32_t>(*sheet, row, LEVEL_COL);
    unit.hp = ParseCell<std::int32_t>(*sheet, row, HP_COL);
    unit.dmg = ParseCell<std::int32_t>(*sheet, row, DMG_COL);
    unit.atkRange = ParseCell<float>(*sheet, row, ATK_RANGE_COL);
    unit.atkRate = ParseCell<float>(*sheet, row, ATK_RATE_COL);
    unit.critRate = ParseCell<float>(*sheet, row, CRIT_RATE_COL);
    unit.critDmg = ParseCell<float>(*sheet, row, CRIT_DMG_COL);
    unit.gemCost = ParseCell<std::int32_t>(*sheet, row, GEM_COL);
    unit.coinCost = ParseCell<std::int32_t>(*sheet, row, COIN_COL);
    const std::string* evolveCell = CellAt(*sheet, row, EVOLVE_COL);
    std::string evolveText = evolveCell ? *evolveCell : std::string();
    std::transform(evolveText.begin(), evolveText.end(), evolveText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An absent cell counts as false, and "TRUE" or " True " as true.
    unit.evolve = evolveText.find("true") != std::string::npos;
    engine::Log::Info("level {0}, evolve = {1}", unit.level, evolveText);
    // Appended only once every number has parsed, so a throw leaves no half-filled row.
    levels.push_back(unit);
  }
}

}  // namespace Tavrin::Data
