#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Tavrin::GamePlay {

/// The red screen flash when the wall is hit: at most one flash per duration.
class DamageWarningImage : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _img;  // the image on this object when not set
  float _fadeDefault = 0;               // resting opacity
  float _fadeHit = 0.2f;
  float _duration = 0.5f;
  bool _isShowing = false;

  void Show();

  void Awake() override;

 private:
  engine::Tween fade_;
};

}  // namespace Tavrin::GamePlay
