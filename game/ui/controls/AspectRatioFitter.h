#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentCache.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::UI {

/// Sizes its rectangle to `aspectRatio` (width over height) so that it covers
/// its parent completely, centred (a background that must never show bars).
class AspectRatioFitter : public engine::Component {
 public:
  float aspectRatio = 9.0f / 16.0f;
  void LateUpdate() override;

 private:
  engine::ComponentCache<engine::ui::RectTransform> rect_;
};

/// Turns the aspect-ratio fitter on this object on `delayTime` seconds after
/// the first frame, once the screen layout has settled.
class DelayEnvelopParent : public engine::Component {
 public:
  float delayTime = 0.5f;
  void Start() override;
};

}  // namespace Tavrin::UI
