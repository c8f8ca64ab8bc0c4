#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/messages/Messenger.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/data/tables/DailyRewardsData.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

class DailyRewardCell;
class DailyRewards;

/// The login calendar's screen: every day with its state, the claim button
/// while a day can be claimed and a countdown to the next one otherwise. It
/// stays alive while closed (only its canvas is off), keeps the calendar's
/// clock running and opens itself when a day can be claimed, once the
/// tutorial is over. The home tab's badge follows it ("HAS_DAILY_REWARD").
class DailyRewardPanel : public PanelBase {
 public:
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::ui::Label> _txtTitle;
  engine::Ref<engine::ui::Label> _txtTimeNext;
  engine::Ref<ButtonBase> _btnClaim;
  engine::Ref<ButtonBase> _btnClose;
  std::vector<engine::Ref<DailyRewardCell>> _rewardCells;  // one per day
  engine::Ref<engine::GameObject> _panelDebug;
  engine::Ref<ButtonBase> _btnNextHour, _btnNextDay, _btnReset;
  engine::Ref<DailyRewards> dailyRewards;
  bool readyToClaim = false;

  /// Builds the panel and its calendar under `parent` (the lobby canvas), closed.
  static DailyRewardPanel* Create(engine::GameObject& parent, const Data::DailyRewardsData& calendar);

  /// Fills the day cells and wires the buttons.
  void InitializeDailyRewardsUI();
  /// Re-reads the calendar: day states, title, badge, buttons; opens itself with a day to claim.
  void UpdateUI();
  /// The countdown, or a refresh once it has run out.
  void CheckTimeDifference();
  /// Grants day `day` and shows it in the reward panel.
  void OnClaimPrize(int day);
  void OnInitialize(bool error, const std::string& errorMessage);
  /// Shows the panel, once every tutorial is completed.
  void Open() override;
  void Close() override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine IETick();
  void OnTutorialCompleted(const engine::Message& message);
  void Subscribe();
  void Unsubscribe();

  int claimListener_ = 0;
  int initializeListener_ = 0;
  engine::RoutineHandle ticking_;
};

}  // namespace Tavrin::UI::Lobby
