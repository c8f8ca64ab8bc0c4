#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "game/common/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace Tavrin::GamePlay {

class HeroController;
class SkillButton;

/// The HUD layer that holds the squad's skill buttons, each under its hero.
class SkillButtonBar : public engine::Component, public Game::SingleInstance<SkillButtonBar> {
 public:
  // On the wall's face between the heroes' feet and the wall's health bar, clear of both.
  static constexpr float BUTTON_SIZE = 136;  // canvas pixels
  static constexpr float BELOW_HERO = 168;   // from the hero's stand down to the button's centre
  /// The tutorial key of the skill hint: recorded when it shows, so it shows once.
  static constexpr std::string_view SKILL_HINT_KEY = "SKILL_HINT";
  /// The hint's words when the tutorial's step list is not at hand (the same term as its cast step).
  static constexpr std::string_view SKILL_HINT_TEXT = "TUT_DRAG_SKILL";
  static constexpr float LOWEST_CENTRE = 120;  // never closer to the screen's bottom edge

  void Awake() override { Claim(this); }
  void OnDestroy() override { Release(this); }
};

/// The bar, stretched over `hudCanvasRoot` (the battle HUD's canvas); once per battle scene.
SkillButtonBar& CreateSkillButtonBar(engine::GameObject& hudCanvasRoot);

/// Makes the hero's skill button under its stand position and sets `hero.skillBtn`;
/// call right after the hero is created, before it appears. Without a bar the
/// hero gets no button (logged once) and its skill cannot be cast.
SkillButton* AttachSkillButton(HeroController& hero, int slot);

}  // namespace Tavrin::GamePlay
