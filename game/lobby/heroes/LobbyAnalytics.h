#pragma once
#include <cstdint>
#include <string_view>

namespace Tavrin::UI::Lobby {

enum class UpgradeEventType : std::int32_t {
  UPGRADE_HERO_SUCCESS = 0,
  UPGRADE_HERO_FAIL = 1,
  UPGRADE_WEAPON_SUCCESS = 2,
  UPGRADE_WEAPON_FAIL = 3,
};

/// The analytics events of the heroes, squad and weapon screens.
struct LobbyAnalytics {
  /// "upgrade_hero_success" and the others, with the attempt's numbers and the player's balances.
  static void LogUpgradeReward(UpgradeEventType type, std::string_view reason, std::string_view id,
                               std::int32_t curLevel, std::int32_t neededGem, std::int32_t neededGold,
                               std::int32_t neededMaterial);
  /// "changed_hero_formation" with the player's name, level and squad.
  static void LogChangedFormation();
};

}  // namespace Tavrin::UI::Lobby
