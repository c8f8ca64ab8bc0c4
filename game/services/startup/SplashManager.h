#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/messages/Messenger.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Services {

/// The start screen: the character appears with the logo, a loading
/// indicator runs until the player data is in, then the start prompt pulses
/// and one tap changes to the lobby.
class SplashManager : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::ui::CanvasGroup> title;  // the logo
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::SkeletonAnimation> skeGraphic;  // the splash character
  engine::Ref<engine::ui::CanvasGroup> buttonStart;
  engine::Ref<engine::ui::Button> btnFullScreen;
  engine::Ref<engine::GameObject> bottomEffect;

  bool _isDataLoaded = false;
  bool _isClickedStarting = false;

  /// The tap on the prompt or anywhere on the screen once the prompt shows.
  void Click_Start();

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnDataLoaded(const engine::Message& message);
  engine::Routine IESplash();
  void ShowStartPrompt();

  engine::Tween pulse_;
};

}  // namespace Tavrin::Services
