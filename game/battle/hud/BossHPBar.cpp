/*
 * Shows one boss's health as a slider and follows it by polling. Track stores the boss and shows a
 * full bar; Update then copies the health fraction until the boss is gone, dead or disabled, and
 * hides the bar.
 */
#include "game/battle/hud/BossHPBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/battle/enemies/UnitHealth.h"

namespace Tavrin::GamePlay {

void BossHPBar::SetValue(float fraction) {
  if (engine::ui::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(std::clamp(fraction, 0.0f, 1.0f));
}

void BossHPBar::Track(UnitHealth& boss) {
  boss_ = &boss;
  gameObject().SetActive(true);
  SetValue(1);
}

void BossHPBar::Update() {
  const UnitHealth* boss = boss_.Get();
  // The reference is tested before it is read, since the boss object may already be destroyed.
  // Dropping it here leaves the bar ready for the next Track.
  if (!boss || boss->State == UnitState::DEAD || !boss->IsActiveAndEnabled()) {
    boss_.Reset();
    gameObject().SetActive(false);
    return;
  }
  // A maximum of zero shows an empty bar instead of dividing by zero; 30 of 120 gives 0.25.
  SetValue(boss->maxHP > 0 ? static_cast<float>(boss->curHP) / static_cast<float>(boss->maxHP) : 0);
}

}  // namespace Tavrin::GamePlay
