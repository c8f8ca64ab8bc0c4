#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/routines/Routine.h"

namespace Tavrin::GamePlay {

/// A faint aiming line from a character to what it aims at. The far end is
/// refreshed every `_delay` seconds, so it trails a moving target a little.
class CharTargetLine : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> _line;
  float _delay = 0.5f;  // game seconds
  engine::Ref<engine::GameObject> _char;
  engine::Ref<engine::GameObject> _target;

  void OnEnable() override;

 private:
  engine::Routine IEFollow();
};

}  // namespace Tavrin::GamePlay
