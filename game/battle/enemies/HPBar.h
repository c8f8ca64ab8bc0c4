#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/battle/view/ShapeRenderer.h"

namespace Tavrin::GamePlay {

/// The small health bar over a unit: hidden at full health; a hit shrinks the
/// main bar quickly and a trailing bar behind it more slowly.
class HPBar : public engine::Component {
 public:
  engine::Ref<ShapeRenderer> _baseSprite;
  engine::Ref<ShapeRenderer> _cacheSprite;  // the trailing bar (pivot at its left end)
  engine::Ref<ShapeRenderer> _mainSprite;   // the health bar (pivot at its left end)
  engine::Ref<ShapeRenderer> _borderSprite;
  float _mainBarAnimDuration = 0.1f;
  float _cacheBarAnimDuration = 0.3f;
  float _currentPercent = 1;

  void UpdateHPBar(int currentHP, int maxHp);
  bool IsShown() const { return shown_; }

  void OnDisable() override;

 private:
  void Show(bool shown);
  engine::Tween Shrink(ShapeRenderer* bar, float to, float seconds);

  engine::Tween mainTween_, cacheTween_;
  bool shown_ = true;
};

}  // namespace Tavrin::GamePlay
