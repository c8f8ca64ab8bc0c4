/*
 * Keeps the chosen index, the caption and the list's visibility in step: SetValue is the one path
 * that changes the choice, while Toggle only shows or hides the list.
 */
#include "game/debug/Dropdown.h"

#include "engine/core/GameObject.h"

namespace Tavrin::Debug {

void Dropdown::Start() { SetValue(value_); }

void Dropdown::SetValue(int index) {
  // Compared before the overwrite. Start passes the current value, which refreshes the caption
  // without raising the event.
  const bool changed = index != value_;
  value_ = index;
  if (engine::ui::Label* text = caption.Get())
    text->text = index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(index)] : "";
  if (engine::GameObject* shown = list.Get()) shown->SetActive(false);
  if (changed) onValueChanged.Invoke(value_);
}

void Dropdown::Toggle() {
  if (engine::GameObject* shown = list.Get()) shown->SetActive(!shown->activeSelf());
}

}  // namespace Tavrin::Debug
