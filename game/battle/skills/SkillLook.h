#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentCache.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Tavrin::GamePlay {

/// A flash or shock ring: each time it becomes active it grows from
/// `fromScale` to `toScale` while its sprite or line fades out (game time).
class GrowAndFade : public engine::Component {
 public:
  float fromScale = 0.3f;
  float toScale = 1;
  float duration = 0.4f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetOpacity(float opacity);
  engine::ComponentCache<engine::SpriteRenderer> sprite_;
  engine::ComponentCache<engine::LineRenderer> line_;
  engine::Tween grow_, fade_;
  float spriteAlpha_ = 1;  // the template's own opacities, faded from
  std::uint8_t lineAlpha_ = 255, lineEndAlpha_ = 255;
};

/// A gentle breathing of the scale (markers, clouds, glows), on real time so
/// it keeps breathing in slow motion.
class Pulse : public engine::Component {
 public:
  float amount = 0.08f;  // share of the scale
  float period = 0.8f;   // seconds for one in-and-out

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween tween_;
  engine::Vec3 base_{1, 1, 1};
};

/// A line from one object to another, kept up to date every frame (the
/// drag guide's throw line from the hero to the marker).
class Tether : public engine::Component {
 public:
  engine::Ref<engine::GameObject> from;
  engine::Ref<engine::GameObject> to;
  engine::Vec3 fromOffset{};

  void LateUpdate() override;

 private:
  engine::ComponentCache<engine::LineRenderer> line_;
};

/// Turns the object steadily (degrees per real second).
class Spin : public engine::Component {
 public:
  float speed = 60;

  void Update() override;
};

}  // namespace Tavrin::GamePlay
