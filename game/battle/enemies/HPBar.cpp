#include "game/battle/enemies/HPBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tavrin::GamePlay {

void HPBar::UpdateHPBar(int currentHP, int maxHp) {
  float fraction = currentHP < maxHp ? static_cast<float>(currentHP) / static_cast<float>(maxHp) : 1;
  if (fraction < 0) fraction = 0;
  _currentPercent = fraction;
  mainTween_.Kill();
  cacheTween_.Kill();
  if (fraction >= 1) {
    // A unit at full health shows no bar.
    Show(false);
    for (ShapeRenderer* bar : {_mainSprite.Get(), _cacheSprite.Get()})
      if (bar) bar->transform().localScale.x = 1;
    return;
  }
  Show(true);
  mainTween_ = Shrink(_mainSprite.Get(), fraction, _mainBarAnimDuration);
  cacheTween_ = Shrink(_cacheSprite.Get(), fraction, _cacheBarAnimDuration);
}

void HPBar::OnDisable() {
  mainTween_.Kill();
  cacheTween_.Kill();
}

void HPBar::Show(bool shown) {
  shown_ = shown;
  for (ShapeRenderer* sprite : {_baseSprite.Get(), _cacheSprite.Get(), _mainSprite.Get(), _borderSprite.Get()})
    if (sprite) sprite->SetEnabled(shown);
}

engine::Tween HPBar::Shrink(ShapeRenderer* bar, float to, float seconds) {
  if (!bar) return {};
  engine::Transform* t = &bar->transform();
  return engine::Tweens::To([t] { return t->localScale.x; }, [t](float x) { t->localScale.x = x; }, to, seconds)
      .SetTarget(t);
}

}  // namespace Tavrin::GamePlay
