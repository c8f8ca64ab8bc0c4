#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Tavrin::UI {

/// A slider with its value written beside it: the whole number rounded up,
/// dark at zero and bright above. The label is child 1's child 0 unless set.
class SliderBar : public engine::Component {
 public:
  static constexpr const char* ZERO_COLOR = "76617D";
  static constexpr const char* VALUE_COLOR = "FAB037";

  engine::Ref<engine::ui::Slider> slider;  // the slider on this object unless set
  engine::Ref<engine::ui::Label> textValue;
  float value = 0;  // the last value shown

  void SetValue(float v);
  /// Runs on every change of the slider.
  void ValueChangeed(float v);

  void Awake() override;
  void Start() override;
};

}  // namespace Tavrin::UI
