/*
 * Fills a progress bar from 0 to 100 with a percentage beside it, while a canvas group fades the
 * panel. The fill tween moves the slider, and Update carries the slider's value over to the label.
 * Show resets the bar before starting the fill, and Hide kills the fill before resetting, or the
 * tween would move the bar again.
 */
#include "game/ui/screens/PanelLoading.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Tavrin::UI {
namespace {

// "Loading..." already ends in dots in the translations; the label adds its own.
std::string LoadingWord() {
  std::string word = engine::Localization::Shared().Get("LOADING");
  while (!word.empty() && word.back() == '.') word.pop_back();
  // Its size counts bytes, so the resize below removes the whole multi-byte character and not just
  // a part of it.
  constexpr std::string_view kEllipsis = "\u2026";
  if (word.ends_with(kEllipsis)) word.resize(word.size() - kEllipsis.size());
  return word;
}

}  // namespace

void PanelLoading::Awake() {
  if (engine::ui::Slider* bar = slider.Get()) {
    bar->minValue = 0;
    bar->maxValue = 100;
  }
}

void PanelLoading::Show() {
  if (engine::Time::TimeScale() < 1) engine::Time::SetTimeScale(1);
  SetSlider(0);
  if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
    // Also drops a fade-out still running, whose completion would hide the panel.
    engine::Tweens::Kill(group);
    engine::ui::DOFade(*group, 1, FADE_SECONDS).SetEase(engine::Ease::OutCubic).SetUpdate(true);
  }
  fill_.Kill();
  if (engine::ui::Slider* bar = slider.Get())
    fill_ = engine::Tweens::To([bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); }, 100, FILL_SECONDS)
                .SetTarget(bar)
                .SetEase(engine::Ease::InOutSine)
                .SetUpdate(true);
}

void PanelLoading::Hide() {
  fill_.Kill();
  SetSlider(0);
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  // With no group there is nothing to fade, so the panel hides at once.
  if (!group) {
    gameObject().SetActive(false);
    return;
  }
  engine::Tweens::Kill(group);
  engine::GameObject* object = &gameObject();
  engine::ui::DOFade(*group, 0, FADE_SECONDS).SetEase(engine::Ease::OutCubic).SetUpdate(true).OnComplete([object] {
    object->SetActive(false);
  });
}

void PanelLoading::Update() {
  // The cast drops the fraction and SetSlider writes the whole number back: at 37.8 the label
  // reads 37% and the bar is set to 37.
  if (engine::ui::Slider* bar = slider.Get()) SetSlider(static_cast<int>(bar->Value()));
}

void PanelLoading::SetSlider(int value) {
  if (engine::ui::Label* label = textSlider.Get()) label->text = fmt::format("{0}... {1}%", LoadingWord(), value);
  if (engine::ui::Slider* bar = slider.Get()) bar->SetValue(static_cast<float>(value));
}

}  // namespace Tavrin::UI
