/*
 * Opens and closes a panel by scaling its transform and switching its object on or off. Both
 * directions first kill the running scale tween, so the latest call wins: an interrupted close no
 * longer hides the panel, and an interrupted open no longer checks the tutorial. Without animation
 * the switch happens at once.
 */
#include "game/ui/screens/PanelBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/ScreenLinks.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::UI {

// A panel whose isInited is still false at this point stays visible.
void PanelBase::Start() {
  if (_autoHideAtFirstTime && isInited) gameObject().SetActive(false);
}

void PanelBase::CheckTutorial() {
  if (!allowTutorial) return;
  if (ITutorialHook* tutorial = ITutorialHook::Current()) tutorial->CheckTutorial(tutKey);
}

void PanelBase::Open() {
  engine::Transform& t = transform();
  engine::DOKill(t);
  if (_usingAnimation) {
    t.localScale = {_comeOutScale, _comeOutScale, 1};
    gameObject().SetActive(true);
    // Held as a Ref so that a panel destroyed during the tween is skipped.
    engine::Ref<PanelBase> self(this);
    engine::DOScale(t, _comeInScale, _comeInDuration).SetEase(_comeInEase).SetUpdate(true).OnComplete([self] {
      if (PanelBase* panel = self.Get()) panel->CheckTutorial();
    });
  } else {
    gameObject().SetActive(true);
    CheckTutorial();
  }
  UiSounds::PlayOr(_useCustomAudio, _openClip, &Audio::AudioController::PopupShow);
}

void PanelBase::Close() {
  UiSounds::PlayOr(_useCustomAudio, _closeClip, &Audio::AudioController::PopupClose);
  engine::Transform& t = transform();
  engine::DOKill(t);
  if (!_usingAnimation) {
    gameObject().SetActive(false);
    return;
  }
  engine::GameObject* object = &gameObject();
  engine::DOScale(t, _comeOutScale, _comeOutDuration).SetEase(_comeOutEase).OnComplete([object] {
    object->SetActive(false);
  });
}

}  // namespace Tavrin::UI
