#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "game/common/TabType.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tavrin::GamePlay {

/// The lobby tab to open when a battle returns home.
using TabType = Game::TabType;

/// The stages of a level sent to analytics.
using LevelEventType = Services::LevelEventType;

/// What the battle needs from the screen layer, analytics and the device,
/// which live outside the battle. Each works on its own until the game wires
/// the real one: scene changes go straight to the scene manager, popups and
/// analytics events become log lines, vibration does nothing.
struct BattleHooks {
  /// Loads the battle scene anew (a restart or the next level).
  std::function<void(TabType tab)> goGamePlay;
  /// Leaves for the lobby and opens `tab`.
  std::function<void(TabType tab)> goLobby;
  /// A confirmation popup; an empty no-label means no second button.
  std::function<void(std::string text, std::string yesLabel, std::string noLabel, std::function<void()> onYes,
                     std::function<void()> onNo)>
      showConfirmPopup;
  /// The same with a picture above the text (a newly opened chapter's icon).
  std::function<void(std::string text, std::string sprite, std::string yesLabel, std::string noLabel,
                     std::function<void()> onYes, std::function<void()> onNo)>
      showConfirmImagePopup;
  /// A localised toast for the player ("WARNING_GEM_NOT_ENOUGH").
  std::function<void(std::string_view termKey)> showErrorMessage;
  /// The level analytics event; `stars` for COMPLETE, `detail` for FAIL.
  std::function<void(int chapter, int level, LevelEventType type, int stars, std::string_view detail)> logChapterLevel;
  std::function<void()> vibrate;
  /// Development builds allow the forced results of the debug controls.
  bool developmentBuild = true;

  BattleHooks();
  /// The hooks in force.
  static BattleHooks& Get();
};

}  // namespace Tavrin::GamePlay
