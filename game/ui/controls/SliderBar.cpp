/*
 * Keeps a label and the stored value in step with a slider. Awake finds the parts and subscribes,
 * Start pushes the initial value, and later changes arrive through the slider's event.
 */
#include "game/ui/controls/SliderBar.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/helpers/Utils.h"

namespace Tavrin::UI {

void SliderBar::Awake() {
  if (!slider) slider = gameObject().GetComponent<engine::ui::Slider>();
  if (!textValue && gameObject().children().size() > 1) {
    const engine::GameObject* holder = gameObject().children()[1];
    if (!holder->children().empty()) textValue = holder->children()[0]->GetComponent<engine::ui::Label>();
  }
  if (engine::ui::Slider* s = slider.Get()) {
    engine::Ref<SliderBar> self(this);
    s->onValueChanged.AddListener([self](float v) {
      if (SliderBar* bar = self.Get()) bar->ValueChangeed(v);
    });
  }
}

void SliderBar::Start() {
  if (engine::ui::Slider* s = slider.Get()) s->SetValue(value);
  // Called directly as well, so the label is written even without a slider.
  ValueChangeed(value);
}

void SliderBar::SetValue(float v) {
  if (engine::ui::Slider* s = slider.Get())
    s->SetValue(v);
  else
    ValueChangeed(v);
}

void SliderBar::ValueChangeed(float v) {
  // Rounding up keeps 0 for values at or below zero: 0.2 shows 1. The colour follows the unrounded
  // value.
  const float shown = std::ceil(v);
  value = shown;
  engine::ui::Label* label = textValue.Get();
  if (!label) return;
  label->text = std::to_string(static_cast<int>(shown));
  label->color = Helpers::Utility::HexToColor(v <= 0 ? ZERO_COLOR : VALUE_COLOR);
}

}  // namespace Tavrin::UI
