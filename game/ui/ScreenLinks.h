#pragma once
#include <string_view>

#include "game/common/SingleInstance.h"
#include "game/common/TabType.h"

namespace Tavrin::UI {

class ButtonBase;

// Interfaces the screen layer calls on. Their provider, on a higher floor, claims the single place when it is
// made and releases it when it is destroyed.

/// The lobby's screen manager, as the scene change sees it.
class ILobbyScreens : public Game::SingleInstance<ILobbyScreens> {
 public:
  virtual void ShowTab(Game::TabType tab) = 0;

  virtual ~ILobbyScreens() = default;
};

/// The guided tutorial, as buttons and panels see it. With no tutorial
/// registered, nothing is locked.
class ITutorialHook : public Game::SingleInstance<ITutorialHook> {
 public:
  virtual bool IsAllTutorialCompleted() const = 0;
  /// A button with a tutorial key has started while the tutorial runs.
  virtual void CheckButtonTutorial(std::string_view key, ButtonBase& button) = 0;
  /// A panel that allows the tutorial has opened.
  virtual void CheckTutorial(std::string_view key) = 0;
  /// The highlighted button of the step was tapped.
  virtual void OnCurTutorialDone(std::string_view key) = 0;

  virtual ~ITutorialHook() = default;
};

}  // namespace Tavrin::UI
