#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Tavrin::GamePlay {

/// The "boss incoming" banner: the wave spawner activates it; it pops in,
/// flashes a few times and hides itself.
class BossWarningUI : public engine::Component {
 public:
  float _flashSeconds = 0.35f;
  int _flashes = 4;

  void Hide();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween pop_, flash_;
};

}  // namespace Tavrin::GamePlay
