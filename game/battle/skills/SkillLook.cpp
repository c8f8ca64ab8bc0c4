/*
 * Small visual behaviours for skill objects: growing and fading, breathing, joining two objects
 * with a line, and turning. The tweened ones record their starting look in Awake, restart from it
 * on each OnEnable and stop their tweens in OnDisable, so an object can be switched off and on
 * repeatedly.
 */
#include "game/battle/skills/SkillLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Tavrin::GamePlay {

void GrowAndFade::Awake() {
  // Taken before the first fade, because SetOpacity later overwrites these same fields.
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) spriteAlpha_ = sprite->opacity;
  if (auto* line = gameObject().GetComponent<engine::LineRenderer>()) {
    lineAlpha_ = line->color.a;
    lineEndAlpha_ = line->endColor.a;
  }
}

void GrowAndFade::OnEnable() {
  engine::Transform& t = transform();
  t.localScale = {fromScale, fromScale, 1};
  SetOpacity(1);
  grow_ = engine::DOScale(t, toScale, duration).SetEase(engine::Ease::OutCubic);
  fade_ = engine::Tweens::To([] { return 1.0f; }, [this](float v) { SetOpacity(v); }, 0.0f, duration)
              .SetEase(engine::Ease::InQuad)
              .SetTarget(this);
}

void GrowAndFade::OnDisable() {
  // Stops the tweens from changing a hidden object. The fade's setter also captures this
  // component.
  grow_.Kill();
  fade_.Kill();
}

void GrowAndFade::SetOpacity(float opacity) {
  if (auto* sprite = sprite_.Get(gameObject())) sprite->opacity = spriteAlpha_ * opacity;
  if (auto* line = line_.Get(gameObject())) {
    // Scales the stored alpha and not the current one, so the steps do not compound: 200 at
    // opacity 0.5 gives 100.
    line->color.a = static_cast<std::uint8_t>(static_cast<float>(lineAlpha_) * opacity);
    line->endColor.a = static_cast<std::uint8_t>(static_cast<float>(lineEndAlpha_) * opacity);
  }
}

void Pulse::Awake() { base_ = transform().localScale; }

void Pulse::OnEnable() {
  transform().localScale = base_;
  // One leg takes half the period and the yoyo brings it back: 0.4 seconds out and 0.4 in for a
  // period of 0.8.
  tween_ = engine::DOScale(transform(), base_ * (1 + amount), period * 0.5f)
               .SetEase(engine::Ease::InOutSine)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetUpdate(true);
}

void Pulse::OnDisable() { tween_.Kill(); }

void Tether::LateUpdate() {
  engine::LineRenderer* line = line_.Get(gameObject());
  const engine::GameObject* a = from.Get();
  const engine::GameObject* b = to.Get();
  // If either end is gone, the line keeps its last points.
  if (!line || !a || !b) return;
  // The points are world positions, so the line must not apply its own transform to them.
  line->useLocalSpace = false;
  line->points.resize(2);
  line->points[0] = a->transform().GetPosition() + fromOffset;
  line->points[1] = b->transform().GetPosition();
}

void Spin::Update() { transform().localRotation += speed * engine::Time::UnscaledDeltaTime(); }

}  // namespace Tavrin::GamePlay
