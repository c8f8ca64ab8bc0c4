/*
 * Fades a backdrop and scales a body as a dialog opens or closes. Open goes through ResetAnim for
 * a known starting point, whereas Close starts from the current values, so closing halfway through
 * an opening does not jump. The completion of the closing scale hides the object, so a reopening
 * has to kill that tween, which ResetAnim does.
 */
#include "game/ui/screens/PopupBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::UI {

void PopupBase::ResetAnim() {
  if (engine::ui::Image* dim = _dim.Get()) {
    engine::Tweens::Kill(dim);
    // Alpha is stored as a byte: 0.5 * 255 is 127.5, which rounds to 128.
    dim->color.a = static_cast<std::uint8_t>(std::lround(DIM_START_ALPHA * 255));
  }
  if (engine::GameObject* content = _content.Get()) {
    engine::DOKill(content->transform());
    content->transform().localScale = _contentStartScale;
  }
}

void PopupBase::Open() {
  if (Animates()) {
    ResetAnim();
    gameObject().SetActive(true);
    engine::ui::DOFade(*_dim, 1, 0.2f).SetUpdate(true);
    // A delay of 0.1 plus 0.1 of scaling ends together with the 0.2 backdrop fade.
    engine::DOScale(_content->transform(), 1.0f, 0.1f).SetDelay(0.1f).SetEase(_contentInEasing).SetUpdate(true);
  } else {
    gameObject().SetActive(true);
  }
  UiSounds::PlayOr(_useCustomAudio, _openClip, &Audio::AudioController::PopupShow);
}

void PopupBase::Close() {
  UiSounds::PlayOr(_useCustomAudio, _closeClip, &Audio::AudioController::PopupClose);
  if (!Animates()) {
    gameObject().SetActive(false);
    return;
  }
  engine::Tweens::Kill(_dim.Get());
  engine::DOKill(_content->transform());
  engine::ui::DOFade(*_dim, DIM_START_ALPHA, 0.1f).SetUpdate(true);
  engine::GameObject* object = &gameObject();
  engine::DOScale(_content->transform(), _contentStartScale, 0.1f)
      .SetEase(_contentOutEasing)
      .SetUpdate(true)
      .OnComplete([object] { object->SetActive(false); });
}

}  // namespace Tavrin::UI
