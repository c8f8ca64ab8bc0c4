#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::GamePlay {

class HeroController;

/// A hero's skill button in the battle HUD. Its dark fill drains over the
/// skill's cooldown (game time, so it slows with the battle); when it is empty
/// the glow comes on and a press opens the hero's aiming guide.
class SkillButton : public UI::ButtonBase {
 public:
  engine::Ref<HeroController> myHero;
  engine::Ref<engine::ui::Image> imgIcon;
  engine::Ref<engine::ui::Image> imgFrame;
  engine::Ref<engine::ui::Image> imgFill;  // the cooldown cover, 1 -> 0
  engine::Ref<engine::ui::Image> imgRing;
  engine::Ref<engine::ui::Image> imgGlow;  // shown while ready
  engine::ui::UiEvent<> _onPointerDown;    // fired on every press
  bool canCoolDown = false;
  float coolDownDuration = 0;  // seconds
  float curTime = 0;           // seconds cooled so far
  bool isCoolingDown = false;

  /// Opens the hero's guide for skill `id`, unless the skill is still cooling down.
  void DoSkill(int id);
  void StartCoolDown();
  /// Ready at once (a revive).
  void ClearCoolDown();
  /// Ready: cooled down and not cooling again.
  bool CanSkill() const { return canCoolDown && !isCoolingDown; }
  void SetHero(HeroController* hero);

  void Update() override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;

 private:
  void SetGlow(bool on);
  void SetFill(float amount);
  void OnCooledDown();
  engine::Tween readyPunch_;
};

}  // namespace Tavrin::GamePlay
