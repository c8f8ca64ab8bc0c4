#pragma once
#include <string_view>

#include "game/common/TabType.h"

namespace Tavrin::UI {

class ButtonBase;

/// The one provider of an interface the screen layer calls when it exists:
/// the provider registers itself when created and clears itself when destroyed.
template <class T>
class ScreenLink {
 public:
  static T* Current() { return current_; }
  static void SetCurrent(T* provider) { current_ = provider; }
  /// Forgets `provider` if it is the current one (a newer one may have taken over).
  static void Clear(const T* provider) {
    if (current_ == provider) current_ = nullptr;
  }

 protected:
  ~ScreenLink() = default;

 private:
  static inline T* current_ = nullptr;
};

/// The lobby's screen manager, as the scene change sees it.
class ILobbyScreens : public ScreenLink<ILobbyScreens> {
 public:
  virtual void ShowTab(Game::TabType tab) = 0;

  virtual ~ILobbyScreens() = default;
};

/// The guided tutorial, as buttons and panels see it. With no tutorial
/// registered, nothing is locked.
class ITutorialHook : public ScreenLink<ITutorialHook> {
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
