#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Tavrin::GamePlay {

/// The wall's health bar in the HUD: fill, "current/max" text, and a colour by how much is left.
class WallHPBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::Label> txtHP;
  engine::Ref<engine::ui::Image> _imgFill;
  float _lowHP = 30;     // percent
  float _mediumHP = 60;  // percent
  float _highHP = 100;   // declared, not read
  engine::Color _lowColor{235, 70, 60, 255};
  engine::Color _mediumColor{250, 190, 50, 255};
  engine::Color _highColor{110, 210, 80, 255};
  float _currentPercent = 100;

  void UpdateHPBar(int current, int max);
};

}  // namespace Tavrin::GamePlay
