#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

namespace Tavrin::GamePlay {

class UnitHealth;

/// The boss's health across the top of the screen while a boss is on the field.
class BossHPBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> _slider;

  void SetValue(float fraction);
  /// Shows the bar for this boss until it dies.
  void Track(UnitHealth& boss);

  void Update() override;

 private:
  engine::Ref<UnitHealth> boss_;
};

}  // namespace Tavrin::GamePlay
