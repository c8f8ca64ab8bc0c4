/*
 * Shows a toast by picking the banner and label for the message type and chaining three tweens:
 * in, hold and out. Each stage starts in the completion callback of the one before, so killing the
 * current stage ends the chain. The last callback hides the banner and then its host. For a valid
 * type the sound plays even when the banner or label is not set.
 */
#include "game/ui/screens/MessagePopup.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::UI {

void MessagePopup::Show(MessageType type, std::string_view content) {
  engine::ui::RectTransform* banner = nullptr;
  engine::ui::Label* label = nullptr;
  float moveOut = SHORT_MOVE_OUT;
  switch (type) {
    case MessageType::ERROR_TOP: banner = _errorMessageTop.Get(), label = _txtErrorMessageTop.Get(); break;
    case MessageType::ERROR:
      banner = _errorMessage.Get(), label = _txtErrorMessage.Get();
      moveOut = _moveOutDuration;
      break;
    case MessageType::DEFAULT: banner = _defaultMessage.Get(), label = _txtDefaultMessage.Get(); break;
    default: throw std::out_of_range("type");
  }
  if (banner && label) {
    // The moves run on the banner and the hold runs on the label, so both are killed. A leftover
    // hold would send the restarted banner away too early.
    engine::Tweens::Kill(banner);
    engine::Tweens::Kill(label);
    engine::GameObject& bannerObject = banner->gameObject();
    bannerObject.SetActive(false);
    label->text = std::string(content);
    banner->anchoredPosition.y = _startYPos;
    bannerObject.SetActive(true);

    engine::GameObject* host = &gameObject();
    // Both targets keep the banner's own x, so it only moves vertically: by default from -10 to
    // 325, then on to 1500.
    const engine::Vec2 top{banner->anchoredPosition.x, _endYPos};
    const engine::Vec2 away{banner->anchoredPosition.x, OFFSCREEN_Y};
    // Local copies let the callbacks work without capturing this, and fix the timing for this
    // toast.
    const float hold = _holdDuration;
    const engine::Ease outEase = _moveOutEase;
    engine::ui::DOAnchorPos(*banner, top, _moveInDuration).SetEase(_moveInEase).SetUpdate(true).OnComplete([=] {
      // The hold is a fade of the label to full opacity, as long as the banner stays.
      engine::ui::DOFade(*label, 1, hold).SetUpdate(true).OnComplete([=] {
        engine::ui::DOAnchorPos(*banner, away, moveOut).SetEase(outEase).SetUpdate(true).OnComplete([=] {
          banner->gameObject().SetActive(false);
          host->SetActive(false);
        });
      });
    });
  }
  if (type == MessageType::DEFAULT)
    UiSounds::Play(&Audio::AudioController::NotificationNormal);
  else
    UiSounds::Play(&Audio::AudioController::NotificationWarning);
}

}  // namespace Tavrin::UI
