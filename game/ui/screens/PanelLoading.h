#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Tavrin::UI {

/// The loading screen of a scene change. Its bar is cosmetic: it fills in
/// two seconds whatever the load does. Showing it brings a paused game back
/// to normal speed, so the scene change can wait on game time.
class PanelLoading : public engine::Component {
 public:
  static constexpr float FADE_SECONDS = 0.25f;
  static constexpr float FILL_SECONDS = 2;

  engine::Ref<engine::ui::Slider> slider;  // 0..100
  engine::Ref<engine::ui::Label> textSlider;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

  void Show();
  void Hide();

  void Awake() override;
  void Update() override;

 private:
  void SetSlider(int value);
  engine::Tween fill_;
};

}  // namespace Tavrin::UI
