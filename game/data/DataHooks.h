#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/data/RewardItem.h"

namespace Tavrin::Data {
struct UserEXPData;
}

namespace Tavrin::GamePlay {

class DataManager;

/// The starting amounts the remote configuration may tune (read by the
/// parameterless basic record only; a new player always gets the fixed ones).
struct StarterAmounts {
  std::int32_t exp = 7;
  std::int32_t coin = 100;
  std::int32_t gem = 10;
  std::int32_t weaponScroll = 10;
};

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;
};

/// A button of a confirmation popup: a term key for its label and what it does (may be empty: it just closes).
struct ConfirmButton {
  std::string termKey;
  std::function<void()> onClick;
};

/// The sounds the data operations ask for.
enum class DataSound { COIN_INGAME, COIN_LOBBY, UPGRADE_SUCCESS };

/// What the player data needs from the screens, sound, services and content
/// that live elsewhere. The game wires them at start-up; unwired, each does
/// nothing (or gives the default), so the data works alone in tools and tests.
struct DataHooks {
  /// Loads the chapter catalogue into dm.worldInfo / dm.chapters; awaited by the start-up load.
  std::function<engine::Routine(DataManager& dm)> loadWorldData;
  std::function<StarterAmounts()> starterAmounts = [] { return StarterAmounts{}; };
  std::function<std::string()> appVersion = [] { return std::string(); };
  std::function<void()> keepScreenOn = [] {};

  /// A toast: the translation of `termKey` followed directly by `suffix`.
  std::function<void(std::string_view termKey, std::string_view suffix, bool isError)> showLocalizationMessage =
      [](std::string_view, std::string_view, bool) {};
  /// A confirmation popup with a fixed text and buttons.
  std::function<void(std::string text, std::vector<ConfirmButton> buttons)> showConfirm =
      [](std::string, std::vector<ConfirmButton>) {};
  std::function<void()> showShop = [] {};
  std::function<void(const Data::UserEXPData& reached, const std::vector<Data::RewardItem>& paid)> showLevelUpPanel =
      [](const Data::UserEXPData&, const std::vector<Data::RewardItem>&) {};
  std::function<void(DataSound)> playSound = [](DataSound) {};
  std::function<void(std::string_view event, const std::vector<AnalyticsParameter>& parameters)> logAnalyticsEvent =
      [](std::string_view, const std::vector<AnalyticsParameter>&) {};

  /// The hooks in force.
  static DataHooks& Get();
};

}  // namespace Tavrin::GamePlay
