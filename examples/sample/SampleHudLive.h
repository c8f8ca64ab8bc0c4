#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace engine::sample {

class SampleBattle;

/// Keeps the sample interface in step with the battle: the purse, the wall's
/// health, the wave clock and the skill cooldowns, all on game time. A skill
/// stays ready for a few seconds, is cast, and cools down again.
class SampleHudLive : public Component {
 public:
  static constexpr float WAVE_SECONDS = 20;
  static constexpr float READY_SECONDS = 3;

  struct Skill {
    Ref<ui::Image> pie;      // the share still cooling down
    Ref<ui::Label> seconds;  // empty once ready
    float cooldown = 10;     // seconds
    float offset = 0;        // seconds into its first cycle
  };

  Ref<SampleBattle> battle;
  Ref<ui::Label> coins;
  Ref<ui::Image> wallFill;
  Ref<ui::Label> wallText;
  Ref<ui::Image> clockFill;
  Ref<ui::Label> clockText;
  std::array<Skill, 4> skills;

  void Update() override;
};

}  // namespace engine::sample
