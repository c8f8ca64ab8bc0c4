/*
 * Drives a hero's skill button: a click is passed to the hero, and a cooldown begun by
 * StartCoolDown is timed in Update and shown as a shrinking fill. It ends either by running out,
 * through OnCooledDown, or at once through ClearCoolDown.
 */
#include "game/battle/skills/SkillButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/heroes/HeroController.h"

namespace Tavrin::GamePlay {

void SkillButton::SetHero(HeroController* hero) {
  myHero = hero;
  // With no hero or no skills the previous icon stays.
  if (!hero || hero->baseData.Skills.empty()) return;
  if (engine::ui::Image* icon = imgIcon.Get()) icon->sprite = hero->baseData.Skills.front().icon;
}

void SkillButton::DoSkill(int id) {
  if (isCoolingDown) return;
  if (HeroController* hero = myHero.Get()) hero->OnButtonSkillClicked(id);
}

void SkillButton::OnPointerDown(engine::ui::PointerEventData& data) {
  ButtonBase::OnPointerDown(data);
  if (CanClick()) _onPointerDown.Invoke();
}

void SkillButton::StartCoolDown() {
  SetGlow(false);
  canCoolDown = false;
  isCoolingDown = true;
  curTime = 0;
  SetFill(1);
  const HeroController* hero = myHero.Get();
  // Without a hero the duration is 0, so the next Update ends the cooldown.
  coolDownDuration = hero ? hero->GetSkillCoolDown(0) : 0;
}

void SkillButton::ClearCoolDown() {
  SetFill(0);
  SetGlow(true);
  canCoolDown = true;
  isCoolingDown = false;
  curTime = 0;
}

void SkillButton::Update() {
  ButtonBase::Update();
  if (!isCoolingDown) return;
  curTime += engine::Time::DeltaTime();
  // At 2 of 8 seconds the fill is 0.75; past the end it would go negative, and SetFill holds it at
  // 0.
  SetFill(coolDownDuration > 0 ? 1 - curTime / coolDownDuration : 0);
  if (curTime >= coolDownDuration) OnCooledDown();
}

void SkillButton::OnCooledDown() {
  isCoolingDown = false;
  canCoolDown = true;
  SetGlow(true);
  curTime = 0;
  // A little pop says "ready" without the player looking at the clock.
  if (engine::ui::Image* icon = imgIcon.Get()) {
    // Ends the earlier pop so that two never work on the icon's scale together.
    readyPunch_.Kill(true);
    readyPunch_ = engine::DOPunchScale(icon->transform(), {0.25f, 0.25f, 0}, 0.35f, 6, 0.5f).SetUpdate(true);
  }
  if (HeroController* hero = myHero.Get()) hero->ShowTutorial();
}

void SkillButton::SetGlow(bool on) {
  if (engine::ui::Image* glow = imgGlow.Get()) glow->gameObject().SetActive(on);
}

void SkillButton::SetFill(float amount) {
  if (engine::ui::Image* fill = imgFill.Get()) fill->fillAmount = amount < 0 ? 0 : amount;
}

}  // namespace Tavrin::GamePlay
