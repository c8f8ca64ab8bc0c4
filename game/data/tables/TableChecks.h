#pragma once
#include <string>
#include <vector>

#include "game/data/tables/TablesRepository.h"

namespace Tavrin::Data {

/// The rules the lookups rely on, one line per problem, each naming its table
/// ("Data/Bow: row 6 is level 7, levels must run 1, 2, 3, ..."). Empty for sound tables.
std::vector<std::string> CheckTables(const GameTables& tables);

}  // namespace Tavrin::Data
