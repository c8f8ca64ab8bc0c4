/*
 * Plays a widening, fading ring each time its object is enabled.
 */
#include "game/battle/view/PopRing.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tavrin::GamePlay {

void PopRing::OnEnable() {
  ShapeRenderer* shape = ring.Get();
  if (!shape) return;
  engine::Transform& t = shape->transform();
  // A reused object still has the last play's final scale and opacity, so both are reset before
  // the tweens start.
  t.localScale = {fromScale, fromScale, 1};
  shape->opacity = 1;
  grow_ = engine::DOScale(t, engine::Vec3{toScale, toScale, 1}, seconds).SetEase(engine::Ease::OutCubic);
  fade_ = engine::Tweens::To([shape] { return shape->opacity; }, [shape](float o) { shape->opacity = o; }, 0, seconds)
              .SetTarget(shape);
}

// Stops tweens still running, so they no longer touch the shape.
void PopRing::OnDisable() {
  grow_.Kill();
  fade_.Kill();
}

}  // namespace Tavrin::GamePlay
