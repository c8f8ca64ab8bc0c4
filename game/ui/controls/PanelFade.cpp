/*
 * Tweens the opacity of a full-screen image on unscaled time, so a fade also runs while the game
 * is paused.
 */
#include "game/ui/controls/PanelFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI {

// The manager's object is persistent, so the panel outlives the scene that made it.
void PanelFade::Awake() { gameObject().SetParent(&UIManager::Instance()->gameObject(), false); }

void PanelFade::FadeIn(float time) {
  if (engine::ui::Image* image = imageFade.Get())
    engine::ui::DOFade(*image, 1, time).SetEase(engine::Ease::OutCubic).SetUpdate(true);
}

void PanelFade::FadeOut(float time) {
  engine::ui::Image* image = imageFade.Get();
  // With no image there is no tween whose end could hide the panel.
  if (!image) {
    gameObject().SetActive(false);
    return;
  }
  engine::GameObject* object = &gameObject();
  engine::ui::DOFade(*image, 1, time).SetEase(engine::Ease::OutCubic).SetUpdate(true).OnComplete([object] {
    object->SetActive(false);
  });
}

}  // namespace Tavrin::UI
