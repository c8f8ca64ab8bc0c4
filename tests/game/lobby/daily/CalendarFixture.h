#pragma once
#include <chrono>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Clock.h"
#include "game/data/DateText.h"
#include "game/lobby/daily/DailyRewardCell.h"
#include "game/lobby/daily/DailyRewardPanel.h"
#include "game/lobby/daily/DailyRewards.h"
#include "game/ui/controls/UIBadge.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace calendartest {

using namespace lobbytest;
using std::chrono::hours;
using Tavrin::UI::Lobby::DailyRewardCell;
using Tavrin::UI::Lobby::DailyRewardPanel;
using Tavrin::UI::Lobby::DailyRewards;

/// The game on a pinned clock (Christmas 2026, 10:00 UTC, the device at UTC+7),
/// with the calendar's saved values written before the lobby opens.
class CalendarTest : public LobbyTest {
 protected:
  static inline const engine::Clock::TimePoint NOW =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + hours(10);

  CalendarTest() {
    engine::Clock::SetNow(NOW);
    engine::Clock::SetUtcOffsetMinutes(7 * 60);
  }
  ~CalendarTest() override { engine::Clock::Reset(); }

  static engine::Preferences& Prefs() { return engine::SaveStore::Shared().preferences(); }
  /// A claim of `day` made `ago` before now (negative: a clock since set back).
  static void SaveClaim(int day, hours ago) {
    Prefs().SetInt(DailyRewards::LAST_REWARD, day);
    Prefs().SetString(DailyRewards::LAST_REWARD_TIME, Tavrin::Data::DateText::RoundTrip(NOW - ago));
  }
  void FinishTutorial() { Data()->userTutData.isAllDone = true; }

  DailyRewardPanel& Panel() { return static_cast<DailyRewardPanel&>(*Lobby().panelDailyReward); }
  DailyRewards& Calendar() { return *Panel().dailyRewards; }
  bool PanelShown() { return Panel()._canvas->enabled(); }
  int DailyBadge() {
    const Tavrin::UI::UIBadge* badge = Home()._btnDailyReward->_badge.Get();
    return badge->gameObject().activeSelf() ? badge->curBadge : 0;
  }
  /// The cells' states, "0" available, "1" not yet, "2" claimed: "2201111".
  std::string CellStates() {
    std::string states;
    for (const auto& cell : Panel()._rewardCells) states += std::to_string(cell->state);
    return states;
  }
  int Coins() { return Data()->GetCoin(); }
};

}  // namespace calendartest
