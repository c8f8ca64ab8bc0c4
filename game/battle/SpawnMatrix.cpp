/*
 * Looks up spawn positions in a grid whose rows may differ in length, so a column is checked
 * against its own row.
 */
#include "game/battle/SpawnMatrix.h"

#include <algorithm>

namespace Tavrin::GamePlay {

std::optional<engine::Vec3> SpawnMatrix::GetPos(int row, int col) const {
  if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= rows.size()) return std::nullopt;
  const auto& items = rows[static_cast<std::size_t>(row)].rowItems;
  if (static_cast<std::size_t>(col) >= items.size()) return std::nullopt;
  return items[static_cast<std::size_t>(col)];
}

std::optional<engine::Vec3> SpawnMatrix::GetClampedPos(int row, int col) const {
  if (rows.empty()) return std::nullopt;
  // In a grid of three rows, row 7 and column -1 give row 2, column 0; the row is settled first
  // because it decides the column's limit.
  const int r = std::clamp(row, 0, static_cast<int>(rows.size()) - 1);
  const auto& items = rows[static_cast<std::size_t>(r)].rowItems;
  if (items.empty()) return std::nullopt;
  return items[static_cast<std::size_t>(std::clamp(col, 0, static_cast<int>(items.size()) - 1))];
}

}  // namespace Tavrin::GamePlay
