/*
 * An on/off switch that crossfades its on and off parts and slides its handle. A click flips isOn,
 * SetSwitch picks the side, and Show moves every part there, at once when the time is zero or
 * less. Parts that are missing are skipped.
 */
#include "game/ui/controls/Switch.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::UI {
namespace {

engine::GameObject* Child(engine::GameObject* parent, std::size_t index) {
  return parent && index < parent->children().size() ? parent->children()[index] : nullptr;
}

template <class T>
void FindPart(engine::Ref<T>& part, engine::GameObject* object) {
  if (!part && object) part = object->GetComponent<T>();
}

void Fade(engine::ui::Graphic* g, float alpha, float time) {
  if (!g) return;
  // Needed on the immediate path too, or a fade still running would overwrite the alpha set below.
  engine::Tweens::Kill(g);
  if (time <= 0) {
    g->color.a = static_cast<std::uint8_t>(alpha * 255);
    return;
  }
  engine::ui::DOFade(*g, alpha, time).SetEase(engine::Ease::OutCubic).SetUpdate(true);
}

}  // namespace

// The lookup relies on child order: child 0 holds the background, child 1 the off and on texts,
// child 2 is the handle. Parts already set are kept.
void Switch::Awake() {
  engine::GameObject* self = &gameObject();
  engine::GameObject* handleObject = Child(self, 2);
  FindPart(handle, handleObject);
  FindPart(imageHandleOn, Child(handleObject, 1));
  FindPart(textSwitchOff, Child(Child(self, 1), 0));
  FindPart(textSwitchOn, Child(Child(self, 1), 1));
  FindPart(imageBgOn, Child(Child(self, 0), 1));
}

void Switch::OnPointerClick(engine::ui::PointerEventData&) {
  // Flipped before the event, so listeners read the new state.
  isOn = !isOn;
  SetSwitch(CLICK_ANIMATION);
  changeEvent.Invoke();
}

void Switch::SetSwitch(float time) {
  if (isOn)
    SetOn(time);
  else
    SetOff(time);
}

// Plays the cue and shows the side without touching isOn; SetOff does the same.
void Switch::SetOn(float time) {
  UiSounds::Play(&Audio::AudioController::SwitchOn);
  Show(true, time);
}

void Switch::SetOff(float time) {
  UiSounds::Play(&Audio::AudioController::SwitchOff);
  Show(false, time);
}

void Switch::Show(bool on, float time) {
  const float onAlpha = on ? 1.0f : 0.0f;
  Fade(imageBgOn.Get(), onAlpha, time);
  Fade(imageHandleOn.Get(), onAlpha, time);
  Fade(textSwitchOff.Get(), 1 - onAlpha, time);
  Fade(textSwitchOn.Get(), onAlpha, time);
  engine::ui::RectTransform* h = handle.Get();
  if (!h) return;
  engine::Tweens::Kill(h);
  // Only x changes between two mirrored positions; the handle keeps its height.
  const engine::Vec2 to{on ? HANDLE_X : -HANDLE_X, h->anchoredPosition.y};
  if (time <= 0)
    h->anchoredPosition = to;
  else
    engine::ui::DOAnchorPos(*h, to, time).SetEase(engine::Ease::InOutCubic).SetUpdate(true);
}

}  // namespace Tavrin::UI
