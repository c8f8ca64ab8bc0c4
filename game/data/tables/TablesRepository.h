#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/tables/ChestDropData.h"
#include "game/data/tables/DailyGiftData.h"
#include "game/data/tables/DailyRewardsData.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/FortuneWheelData.h"
#include "game/data/tables/HeroBaseData.h"
#include "game/data/tables/ShopData.h"
#include "game/data/tables/TableJson.h"
#include "game/data/tables/UnitBaseInfo.h"
#include "game/data/tables/UserEXP.h"

namespace engine {
class Resources;
}

namespace Tavrin::Data {

/// Every authored table of the game, as shipped in Resources/Data/.
struct GameTables {
  HeroBaseData heroes;            // "Data/Heroes"
  UnitBaseInfo wall;              // "Data/Wall"
  UnitBaseInfo bow;               // "Data/Bow"
  EnemyBaseData enemies;          // "Data/Enemies"
  EquipmentData equipment;        // "Data/Equipment"
  UserEXP playerLevels;           // "Data/PlayerLevels"
  ShopData shop;                  // "Data/Shop"
  ShopItem freeCoins;             // "Data/ShopFreeCoins": the free coin pack of the shop
  ChestDropData goldenChestDrop;  // "Data/GoldenChestDrop"
  ChestDropData epicChestDrop;    // "Data/EpicChestDrop"
  DailyGiftData dailyGifts;       // "Data/DailyGifts"
  DailyRewardsData dailyRewards;  // "Data/DailyRewards": the login calendar
  FortuneWheelData fortuneWheel;  // "Data/FortuneWheel"
};

/// Reads a table from JSON text. Throws TableFormatError whose message starts
/// with `source` and names the field ("Data/Heroes: items[1].data.weaponType: 7 is not a WeaponType").
template <class T>
T ParseTable(std::string_view text, std::string_view source) {
  T table{};
  try {
    TableJson::Read(nlohmann::json::parse(text), table);
  } catch (const std::exception& e) {
    throw TableFormatError(std::string(source), e.what());
  }
  return table;
}

/// Owns the tables for the whole run. A table whose file is missing or does not
/// fit is refused as a whole (it stays empty) so the game never runs on half a
/// table; the error is logged and kept. Tables that load but break a rule the
/// lookups rely on (levels not contiguous from 1, percents not adding up to 100,
/// ...) are kept and each problem is logged as a warning.
class TablesRepository {
 public:
  /// The game's tables, read from the current engine's resources on first use.
  static TablesRepository& Shared();

  /// Reads every table again; true when all loaded.
  bool Load(const engine::Resources& resources);

  const GameTables& tables() const { return tables_; }
  /// One line per refused table ("Data/Heroes: ...").
  const std::vector<std::string>& errors() const { return errors_; }
  /// One line per broken rule in the tables that loaded.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  GameTables tables_;
  std::vector<std::string> errors_;
  std::vector<std::string> problems_;
};

}  // namespace Tavrin::Data
