/*
 * Fades the image to the hit opacity, then snaps it back to the resting one when the tween
 * completes; calls made while a fade runs are dropped, not queued.
 */
#include "game/battle/wall/DamageWarningImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace Tavrin::GamePlay {

void DamageWarningImage::Awake() {
  if (!_img) _img = gameObject().GetComponent<engine::ui::Image>();
}

void DamageWarningImage::Show() {
  engine::ui::Image* image = _img.Get();
  if (_isShowing || !image) return;
  fade_.Kill();
  _isShowing = true;
  fade_ = engine::ui::DOFade(*image, _fadeHit, _duration).OnComplete([this, image] {
    image->color.a = static_cast<std::uint8_t>(_fadeDefault * 255);
    _isShowing = false;
  });
}

}  // namespace Tavrin::GamePlay
