#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentCache.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class AspectMode {
  None,
  WidthControlsHeight,  // the height follows the width
  HeightControlsWidth,  // the width follows the height
  FitInParent,          // as large as fits inside the parent, centred
  EnvelopeParent,       // as small as covers the parent, centred (backgrounds on any screen shape)
};

/// Keeps its object's rect transform at a width-to-height ratio, every frame
/// before drawing and as soon as it is enabled.
class AspectRatioFitter : public Component {
 public:
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;  // width / height

  void Apply();
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  ComponentCache<RectTransform> rect_;
};

}  // namespace engine::ui
