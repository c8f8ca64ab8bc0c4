#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tavrin::GamePlay {

/// An aiming guide of a hero skill. Opening it slows the battle to a fifth;
/// while it shows, the player's finger aims it, and lifting the finger
/// (wherever it is, even over a control) runs the release action — the cast —
/// restores normal speed and hides the guide.
class SkillGuide : public engine::Component {
 public:
  static constexpr float SLOW_MOTION = 0.2f;

  engine::Ref<engine::GameObject> _target;  // what the aim moves
  float _minAngle = -85;                    // degrees; 0 is straight up
  float _maxAngle = 85;
  bool _showGuide = false;
  std::function<void()> _releaseAction;
  /// The skill's lesson: the lift casts only when the finger has aimed on the field since the guide
  /// opened. A tap on the button closes the guide with no cast and leaves the slow motion on.
  bool castOnlyWhenAimed = false;

  /// Slow motion (only while the battle plays), then shows the guide.
  virtual void ShowGuide(std::function<void()> releaseAction);
  /// Hides the guide, runs the release action once and restores normal speed.
  virtual void OnGuideRelease();
  /// The aimed world point.
  virtual engine::Vec3 GetTargetPos() const = 0;
  /// Closes the guide without casting (victory, revive); time scale untouched.
  virtual void Reset();
  bool IsShowing() const { return _showGuide; }

  void Update() override;

 protected:
  /// Follows the finger at this world point (held, not over a control).
  virtual void Aim(engine::Vec3 pointer) = 0;

 private:
  bool aimed_ = false;  // the finger has aimed on the field since the guide opened
};

}  // namespace Tavrin::GamePlay
