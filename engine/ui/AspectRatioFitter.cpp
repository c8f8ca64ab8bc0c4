/*
 * Rewrites a rect transform's size so that width divided by height matches a ratio, measuring
 * against the parent rect, or the whole screen when there is none.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void AspectRatioFitter::Apply() {
  if (aspectMode == AspectMode::None) return;
  RectTransform* rt = rect_.Get(gameObject());
  if (!rt || aspectRatio <= 0) {
    Log::Once(LogLevel::Warning,
              fmt::format("AspectRatioFitter on {0} needs a rect transform and a ratio above 0", gameObject().name));
    return;
  }
  const RectTransform* parent = rt->ParentRect();
  const Rect p = parent ? parent->Placement().rect : Canvas::ScreenRect();
  switch (aspectMode) {
    case AspectMode::WidthControlsHeight: {
      // The real width is the anchors' share of the parent plus sizeDelta. With full-stretch
      // anchors in an 800x600 parent, sizeDelta.x of -200 and ratio 2, the width is 600, the
      // height 300, and sizeDelta.y becomes 300 - 600 = -300.
      const float width = (rt->anchorMax.x - rt->anchorMin.x) * p.width + rt->sizeDelta.x;
      rt->sizeDelta.y = width / aspectRatio - (rt->anchorMax.y - rt->anchorMin.y) * p.height;
      break;
    }
    case AspectMode::HeightControlsWidth: {
      const float height = (rt->anchorMax.y - rt->anchorMin.y) * p.height + rt->sizeDelta.y;
      rt->sizeDelta.x = height * aspectRatio - (rt->anchorMax.x - rt->anchorMin.x) * p.width;
      break;
    }
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const bool parentWider = p.height > 0 && p.width / p.height > aspectRatio;
      // Fitting takes the parent's height when the parent is the wider shape; enveloping takes it
      // when it is not. For ratio 1 in a 1600x900 parent, fitting gives 900x900 and enveloping
      // 1600x1600.
      const bool byHeight = (aspectMode == AspectMode::FitInParent) == parentWider;
      const Vec2 size = byHeight ? Vec2{p.height * aspectRatio, p.height} : Vec2{p.width, p.width / aspectRatio};
      rt->StretchToParent();
      rt->sizeDelta = {size.x - p.width, size.y - p.height};
      // Centred whatever the pivot.
      rt->anchoredPosition = {-rt->sizeDelta.x * (0.5f - rt->pivot.x), -rt->sizeDelta.y * (0.5f - rt->pivot.y)};
      break;
    }
    case AspectMode::None: break;
  }
}

}  // namespace engine::ui
