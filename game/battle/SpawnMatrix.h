#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Tavrin::GamePlay {

/// One row of the spawn grid: world positions from left to right.
struct SpawnMatrixRow {
  std::vector<engine::Vec3> rowItems;
};

/// The grid of enemy spawn positions laid out on the battle scene; row and
/// column numbers are those of the level's wave entries.
struct SpawnMatrix {
  std::vector<SpawnMatrixRow> rows;

  /// rows[row].rowItems[col], or nothing outside the grid.
  std::optional<engine::Vec3> GetPos(int row, int col) const;
  /// The cell nearest to (row, col) inside the grid (nothing for an empty grid),
  /// for entries authored outside it.
  std::optional<engine::Vec3> GetClampedPos(int row, int col) const;
};

}  // namespace Tavrin::GamePlay
