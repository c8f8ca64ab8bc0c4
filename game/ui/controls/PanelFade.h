#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Tavrin::UI {

/// A full-screen colour that fades in or out over everything (it moves under
/// the UIManager when created, so it draws over the scene's screens).
class PanelFade : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> imageFade;

  void FadeIn(float time);
  /// Fades to full opacity too, then hides itself.
  void FadeOut(float time);

  void Awake() override;
};

}  // namespace Tavrin::UI
