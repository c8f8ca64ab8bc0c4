#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/battle/endscreens/GamePanel.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::GamePlay {

/// The pause screen: the battle stands still while it shows; the two volume
/// sliders apply at once and are saved when it closes; continue, restart, or
/// give up (after a confirmation) and go home.
class PausePanel : public GamePanel {
 public:
  static constexpr const char* GIVE_UP_TEXT =
      "Return to Home screen?\nYou'll keep the coins you picked up but gain no rewards from this level.";

  engine::Ref<engine::ui::Slider> sliderSfx;    // 0..1
  engine::Ref<engine::ui::Slider> sliderMusic;  // 0..1
  engine::Ref<UI::ButtonBase> _btnContinue;
  engine::Ref<UI::ButtonBase> _btnRestart;
  engine::Ref<UI::ButtonBase> _btnGiveUp;

  void Show() override;
  /// Saves the volumes, then closes.
  void Close() override;
  void OnContinueClicked();
  void OnRestartClicked();
  void OnGiveUpClicked();

  void Start() override;
};

}  // namespace Tavrin::GamePlay
