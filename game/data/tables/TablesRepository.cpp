/*
 * Loads each data table from its JSON text into one set and records what went wrong. A table that
 * cannot be read or parsed stays at its defaults and adds an error; CheckTables then looks over
 * the whole set, and its findings are kept as problems unless their table was refused. The result
 * of Load reflects errors alone, so it can be true while problems remain.
 */
#include "game/data/tables/TablesRepository.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/tables/TableChecks.h"

namespace Tavrin::Data {
namespace {

template <class T>
void LoadInto(const engine::Resources& resources, std::string_view path, T& table, std::vector<std::string>& errors) {
  // Reset first, so a failed reload does not leave the previous rows in place.
  table = T{};
  const auto text = resources.LoadText(path);
  if (!text) {
    errors.push_back(fmt::format("{0}: file not found", path));
  } else {
    try {
      table = ParseTable<T>(*text, path);
      return;
    } catch (const std::exception& e) {
      errors.push_back(e.what());
    }
  }
  // Success has returned above, so an error was just added and back() is valid.
  engine::Log::Error("Table refused, left empty: {0}", errors.back());
}

}  // namespace

TablesRepository& TablesRepository::Shared() {
  // The initialiser runs once, on the first call; later calls return the same tables without
  // loading.
  static TablesRepository shared = [] {
    TablesRepository repository;
    if (engine::Engine::HasCurrent()) {
      repository.Load(engine::Resources::Get());
    } else {
      const engine::Resources resources;
      repository.Load(resources);
    }
    return repository;
  }();
  return shared;
}

bool TablesRepository::Load(const engine::Resources& resources) {
  errors_.clear();
  LoadInto(resources, "Data/Heroes", tables_.heroes, errors_);
  LoadInto(resources, "Data/Wall", tables_.wall, errors_);
  LoadInto(resources, "Data/Bow", tables_.bow, errors_);
  LoadInto(resources, "Data/Enemies", tables_.enemies, errors_);
  LoadInto(resources, "Data/Equipment", tables_.equipment, errors_);
  LoadInto(resources, "Data/PlayerLevels", tables_.playerLevels, errors_);
  LoadInto(resources, "Data/Shop", tables_.shop, errors_);
  LoadInto(resources, "Data/ShopFreeCoins", tables_.freeCoins, errors_);
  LoadInto(resources, "Data/GoldenChestDrop", tables_.goldenChestDrop, errors_);
  LoadInto(resources, "Data/EpicChestDrop", tables_.epicChestDrop, errors_);
  LoadInto(resources, "Data/DailyGifts", tables_.dailyGifts, errors_);
  LoadInto(resources, "Data/DailyRewards", tables_.dailyRewards, errors_);
  LoadInto(resources, "Data/FortuneWheel", tables_.fortuneWheel, errors_);
  // A refused table is empty, and its emptiness says nothing new.
  problems_.clear();
  for (std::string& problem : CheckTables(tables_)) {
    // Compares the text before the first colon: "Data/Bow: file not found" silences "Data/Bow: has
    // no level rows".
    const bool refused = std::any_of(errors_.begin(), errors_.end(), [&](const std::string& error) {
      return problem.substr(0, problem.find(':')) == error.substr(0, error.find(':'));
    });
    if (refused) continue;
    // Logged before the move below, which leaves the string's content unspecified.
    engine::Log::Warning("Table problem: {0}", problem);
    problems_.push_back(std::move(problem));
  }
  return errors_.empty();
}

}  // namespace Tavrin::Data
