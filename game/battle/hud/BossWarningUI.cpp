/*
 * Runs the banner entirely from its enable and disable hooks: enabling starts a pop and a flashing
 * fade, the end of the fade hides the object, and disabling kills both tweens.
 */
#include "game/battle/hud/BossWarningUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Tavrin::GamePlay {

void BossWarningUI::Hide() { gameObject().SetActive(false); }

void BossWarningUI::OnEnable() {
  engine::Transform& t = transform();
  // Reset on each enable, so a reused banner pops in from small again.
  t.localScale = {0.2f, 0.2f, 1};
  pop_ = engine::DOScale(t, engine::Vec3{1, 1, 1}, 0.3f).SetEase(engine::Ease::OutBack);
  engine::ui::CanvasGroup* group = gameObject().GetComponent<engine::ui::CanvasGroup>();
  if (!group) return;
  group->alpha = 1;
  // Each flash is two legs, down to 0.35 and back, so the count is doubled and the banner ends
  // fully opaque. With the defaults that is 8 legs of 0.35 s, 2.8 s in all.
  flash_ = engine::ui::DOFade(*group, 0.35f, _flashSeconds)
               .SetLoops(2 * _flashes, engine::LoopType::Yoyo)
               .SetEase(engine::Ease::InOutSine)
               .OnComplete([this] { Hide(); });
}

void BossWarningUI::OnDisable() {
  pop_.Kill();
  flash_.Kill();
}

}  // namespace Tavrin::GamePlay
