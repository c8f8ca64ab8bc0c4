#pragma once
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {

// Tween shortcuts for the interface. Each tween's target is the component, so
// destroying it ends the tween and Tweens::Kill(component) finds it. Chain
// SetUpdate(true) for animations that run while the game is paused.

/// The graphic's colour alpha to `alpha` (0..1).
Tween DOFade(Graphic& graphic, float alpha, float seconds);
Tween DOColor(Graphic& graphic, Color to, float seconds);
Tween DOFade(CanvasGroup& group, float alpha, float seconds);
Tween DOAnchorPos(RectTransform& rect, Vec2 to, float seconds);
Tween DOSizeDelta(RectTransform& rect, Vec2 to, float seconds);
Tween DOFillAmount(Image& image, float to, float seconds);

}  // namespace engine::ui
