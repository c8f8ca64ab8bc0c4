#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/battle/endscreens/GamePanel.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::GamePlay {

/// The defeat screen. It first offers a revive, for gems (20 times the
/// battle's revive factor) or once per battle for an advert, while a countdown
/// runs; when it runs out, or from the start after two revives, only the way
/// home, the heroes screen and a replay remain. A paid revive counts 3..0 and
/// resumes the battle. Every wait runs on real time: the battle stands still.
class GameOverPanel : public GamePanel {
 public:
  static constexpr int GEMS_PER_REVIVE = 20;
  static constexpr int REVIVE_COUNT_FROM = 3;
  static constexpr int MAX_REVIVES = 2;

  engine::Ref<UI::ButtonBase> _btnAdsRevive;
  engine::Ref<UI::ButtonBase> _btnGemRevive;
  engine::Ref<UI::ButtonBase> _btnUpgrade;
  engine::Ref<UI::ButtonBase> _btnHome;
  engine::Ref<UI::ButtonBase> _btnReplay;
  engine::Ref<engine::ui::Label> _txtRevive;  // the gem price
  engine::Ref<engine::ui::Label> _txtTimer;
  engine::Ref<engine::GameObject> _timerBadge;  // the ring round the timer: it comes in with the first number
  engine::Ref<engine::Animator> _anim;
  std::string _showReviveTrigger = "ShowRevive";
  std::string _showHomeTrigger = "ShowHome";
  std::string _showReviveCountTrigger = "ShowReviveCount";
  int _timeToWaitRevive = 5;  // seconds the revive offer counts down
  engine::Color _gameOverColor{255, 92, 80, 255};
  engine::Color _reviveColor{110, 230, 90, 255};
  UI::Look::Palette _gemReviveLook = UI::Look::GREEN;  // the gem button when the player can pay
  UI::Look::Palette _gemShortLook = UI::Look::GREY;    // and when the gems are too few
  int curCost = GEMS_PER_REVIVE;
  bool _revivedWithAds = false;  // the advert revive of this battle is used

  void Show() override;
  /// The revive offer's countdown; when it runs out only the home offer remains.
  void StartCoolDownForHome();
  /// The countdown of a paid revive, then the battle resumes.
  void StartRevivingCount();
  void OnGemReviveClicked();
  void OnAdsReviveClicked();

  void Start() override;

 private:
  void ShowHome();
  /// Paints the gem button in the look that tells whether the player can pay.
  void ShowGemButtonLook(bool affordable);
  engine::Routine IECoolDownForHome();
  engine::Routine IERevivingCount();
  engine::Routine IECountDown(int from, float delay, engine::Color color);
  /// Shows `n` on the timer with a little pop.
  void ShowCount(int n);
  void SetTimerAlpha(float alpha);
  void FadeTimerOut();
  void Trigger(const std::string& trigger);

  engine::RoutineHandle countdown_;
  engine::Tween timerTween_, timerFade_;
};

}  // namespace Tavrin::GamePlay
