#pragma once
#include "engine/render/RenderTypes.h"
#include "engine/render/WorldDrawable.h"
#include "engine/tween/Tween.h"

namespace Tavrin::GamePlay {

/// One layer of a health bar: a rounded strip of `size` world units, centred
/// on the bar (the two moving layers shrink towards their left end).
struct BarLayer {
  engine::Vec2 size{0.8f, 0.12f};
  engine::ShapeStyle style = engine::ShapeStyle::Solid(engine::Color::White());
  float radius = 0.04f;
  float scaleX = 1;  // the share of the bar shown, from the left
};

/// The small health bar over a unit: hidden at full health; a hit shrinks the
/// main bar quickly and a trailing bar behind it more slowly. Drawn as one
/// picture of four layers (base, trailing, main, border), so a crowd of
/// enemies costs one drawable each.
class HPBar : public engine::WorldDrawable {
 public:
  BarLayer _baseSprite;
  BarLayer _cacheSprite;  // the trailing bar
  BarLayer _mainSprite;   // the health bar
  BarLayer _borderSprite;
  float _mainBarAnimDuration = 0.1f;
  float _cacheBarAnimDuration = 0.3f;
  float _currentPercent = 1;

  void UpdateHPBar(int currentHP, int maxHp);
  bool IsShown() const { return shown_; }

  void OnDisable() override;
  void Draw(engine::Renderer& renderer, const engine::CameraView& camera) override;

 private:
  engine::Tween Shrink(BarLayer& bar, float to, float seconds);

  engine::Tween mainTween_, cacheTween_;
  bool shown_ = true;
};

}  // namespace Tavrin::GamePlay
