/*
 * Turns health into the widths of two moving layers and draws the whole bar itself. UpdateHPBar
 * picks the goal and starts one tween for each moving layer; the tweens write scaleX, which Draw
 * reads on every frame while shown_ is true.
 */
#include "game/battle/enemies/HPBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace Tavrin::GamePlay {

void HPBar::UpdateHPBar(int currentHP, int maxHp) {
  // 125 of 500 gives 0.25. Zero of zero takes the other branch and gives 1, so it never divides by
  // zero. Health below zero is raised to an empty bar on the next line.
  float fraction = currentHP < maxHp ? static_cast<float>(currentHP) / static_cast<float>(maxHp) : 1;
  if (fraction < 0) fraction = 0;
  _currentPercent = fraction;
  // Old tweens must end first, or they would pull scaleX away from the values set below.
  mainTween_.Kill();
  cacheTween_.Kill();
  if (fraction >= 1) {
    // A unit at full health shows no bar.
    shown_ = false;
    _mainSprite.scaleX = _cacheSprite.scaleX = 1;
    return;
  }
  shown_ = true;
  // Both layers shrink from their present width, so a hit during the animation carries on without
  // a jump.
  mainTween_ = Shrink(_mainSprite, fraction, _mainBarAnimDuration);
  cacheTween_ = Shrink(_cacheSprite, fraction, _cacheBarAnimDuration);
}

void HPBar::OnDisable() {
  WorldDrawable::OnDisable();
  mainTween_.Kill();
  cacheTween_.Kill();
}

engine::Tween HPBar::Shrink(BarLayer& bar, float to, float seconds) {
  BarLayer* layer = &bar;
  return engine::Tweens::To([layer] { return layer->scaleX; }, [layer](float x) { layer->scaleX = x; }, to, seconds)
      .SetTarget(this);
}

void HPBar::Draw(engine::Renderer& renderer, const engine::CameraView& camera) {
  if (!shown_) return;
  const float ppu = camera.PixelsPerUnit();
  const engine::Vec2 centre = camera.WorldToScreen(transform().GetPosition().xy());
  for (const BarLayer* layer : {&_baseSprite, &_cacheSprite, &_mainSprite, &_borderSprite}) {
    // At 100 pixels per unit, a 0.8 wide layer with scaleX 0.25 is 20 pixels wide. Its left edge
    // stays 40 pixels left of the centre, because that is worked out from the full size.
    const float width = layer->size.x * std::clamp(layer->scaleX, 0.0f, 1.0f) * ppu;
    if (width < 0.5f) continue;
    const float left = centre.x - layer->size.x * 0.5f * ppu;
    const engine::Rect box{left, centre.y - layer->size.y * 0.5f * ppu, width, layer->size.y * ppu};
    renderer.DrawCachedRoundedRect(box, layer->radius * ppu, layer->style, engine::Color::White());
  }
}

}  // namespace Tavrin::GamePlay
