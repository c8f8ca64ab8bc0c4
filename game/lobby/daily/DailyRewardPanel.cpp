/*
 * Runs the login calendar's screen: it marks each day as claimed, available or still to come,
 * offers the day that can be claimed and counts down to the next one. The calendar reports a set
 * clock through OnInitialize, which starts a per-frame tick; the tick moves the time on and calls
 * UpdateUI when the wait is over. A claim comes back as OnClaimPrize, which grants the reward. The
 * flag readyToClaim links these steps: it pauses the countdown and remembers a day that could not
 * be shown yet.
 */
#include "game/lobby/daily/DailyRewardPanel.h"

#include <any>

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/messages/Messenger.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/daily/CalendarGrant.h"
#include "game/lobby/daily/DailyRewardCell.h"
#include "game/lobby/daily/DailyRewards.h"
#include "game/ui/ScreenLinks.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::UI::Lobby {
namespace {

/// Every tutorial done: the running tutorial's answer, or the player's tutorial record.
bool TutorialCompleted() {
  // A running tutorial's answer wins over the stored record. With neither a hook nor a DataManager
  // the tutorial counts as unfinished, and the panel stays shut.
  if (const ITutorialHook* tutorial = ITutorialHook::Current()) return tutorial->IsAllTutorialCompleted();
  const GamePlay::DataManager* data = GamePlay::DataManager::Current();
  return data && data->userTutData.isAllDone;
}

/// A translated text with its blanks filled; the text as it stands when a translation breaks the blanks.
template <class... Args>
std::string Translated(std::string_view key, const Args&... args) {
  const std::string text = engine::Localization::Shared().Get(key);
  try {
    // The pattern comes from a translation, so its blanks can only be checked while running; one
    // that asks for a missing value throws and is caught below.
    return fmt::format(fmt::runtime(text), args...);
  } catch (const fmt::format_error& e) {
    engine::Log::Warning("Term {0} does not fit its values ({1}): \"{2}\"", key, e.what(), text);
    return text;
  }
}

}  // namespace

void DailyRewardPanel::OnEnable() {
  Subscribe();
  engine::Messenger::Get().AddListener(GameEvents::TUTORIAL_COMPLETED, this, &DailyRewardPanel::OnTutorialCompleted);
}

void DailyRewardPanel::OnDisable() {
  Unsubscribe();
  engine::Messenger::Get().RemoveListener(GameEvents::TUTORIAL_COMPLETED, this, &DailyRewardPanel::OnTutorialCompleted);
}

void DailyRewardPanel::OnTutorialCompleted(const engine::Message&) {
  // A day that waited for the tutorial is offered as soon as it ends.
  if (readyToClaim) Open();
}

void DailyRewardPanel::Subscribe() {
  DailyRewards* calendar = dailyRewards.Get();
  // Both listeners are added and removed together, so the claim handle alone tells whether the
  // panel is subscribed. A second call must not add them again, or one claim would be granted
  // twice.
  if (!calendar || claimListener_) return;
  claimListener_ = calendar->onClaimPrize.AddListener([this](int day) { OnClaimPrize(day); });
  initializeListener_ = calendar->onInitialize.AddListener(
      [this](bool error, const std::string& message) { OnInitialize(error, message); });
}

void DailyRewardPanel::Unsubscribe() {
  if (DailyRewards* calendar = dailyRewards.Get(); calendar && claimListener_) {
    calendar->onClaimPrize.RemoveListener(claimListener_);
    calendar->onInitialize.RemoveListener(initializeListener_);
  }
  // Zero marks the panel as unsubscribed, which lets the next OnEnable subscribe again.
  claimListener_ = initializeListener_ = 0;
}

void DailyRewardPanel::Start() {
  PanelBase::Start();
  InitializeDailyRewardsUI();
}

void DailyRewardPanel::InitializeDailyRewardsUI() {
  DailyRewards* calendar = dailyRewards.Get();
  if (!calendar) {
    engine::Log::Error("DailyRewardPanel has no calendar; nothing to show");
    return;
  }
  const int days = static_cast<int>(calendar->rewards.size());
  // The shorter of the two lists sets the end: with 7 rewards and 10 cells, cells 8 to 10 keep day
  // 0, and UpdateUI passes over them.
  for (int d = 1; d <= days && d <= static_cast<int>(_rewardCells.size()); ++d) {
    DailyRewardCell* cell = _rewardCells[static_cast<std::size_t>(d - 1)].Get();
    if (!cell) continue;
    cell->day = d;
    cell->reward = calendar->GetReward(d);
    cell->Initialize();
  }
  if (ButtonBase* close = _btnClose.Get()) {
    close->gameObject().SetActive(false);
    close->onClick.AddListener([this] { Close(); });
  }
  if (ButtonBase* claim = _btnClaim.Get())
    claim->onClick.AddListener([this, calendar] {
      calendar->ClaimPrize();
      // Cleared before the refresh, which sets it again if the calendar still has a day to claim.
      readyToClaim = false;
      UpdateUI();
    });
#ifndef NDEBUG
  // Each debug action is followed by a refresh, so a shifted time or a reset shows at once.
  auto debugButton = [this](const engine::Ref<ButtonBase>& button, auto action) {
    if (ButtonBase* b = button.Get())
      b->onClick.AddListener([this, action] {
        action();
        UpdateUI();
      });
  };
  debugButton(_btnNextDay, [calendar] { calendar->debugTime += 24; });
  debugButton(_btnNextHour, [calendar] { calendar->debugTime += 1; });
  debugButton(_btnReset, [this, calendar] {
    calendar->Reset();
    readyToClaim = false;
  });
  if (engine::GameObject* debug = _panelDebug.Get()) debug->SetActive(true);
#else
  if (engine::GameObject* debug = _panelDebug.Get()) debug->SetActive(false);
#endif
  UpdateUI();
}

void DailyRewardPanel::UpdateUI() {
  DailyRewards* calendar = dailyRewards.Get();
  if (!calendar) return;
  // Must come first, as the states below are read from the availableReward and lastReward it
  // leaves.
  calendar->CheckRewards();
  int shownDay = 0;
  for (const engine::Ref<DailyRewardCell>& ref : _rewardCells) {
    DailyRewardCell* cell = ref.Get();
    if (!cell || cell->day == 0) continue;
    // With lastReward 3 and availableReward 4, cells 1 to 3 are claimed, cell 4 is available and
    // cell 5 is not yet. The available day is tested first, since it would otherwise count as not
    // yet. The title then shows day 4; with nothing available it stays at 3, the last claimed day.
    if (cell->day == calendar->availableReward) {
      cell->state = DailyRewardCell::AVAILABLE;
      shownDay = cell->day;
    } else if (cell->day > calendar->lastReward) {
      cell->state = DailyRewardCell::NOT_YET;
    } else {
      cell->state = DailyRewardCell::CLAIMED;
      if (shownDay < calendar->lastReward) shownDay = cell->day;
    }
    cell->Refresh();
  }
  if (engine::ui::Label* title = _txtTitle.Get())
    title->text = Translated("DAILY_LOGIN_TITLE", shownDay, calendar->rewards.size());

  const bool claimable = calendar->availableReward > 0;
  engine::Messenger::Get().Broadcast(GameEvents::HAS_DAILY_REWARD, std::any(claimable));
  if (ButtonBase* claim = _btnClaim.Get()) claim->gameObject().SetActive(claimable);
  // Close is hidden while a reward waits, so the claim button is the one on offer; after the claim
  // the two change places.
  if (ButtonBase* close = _btnClose.Get()) close->gameObject().SetActive(!claimable);
  if (claimable) {
    if (engine::ui::Label* next = _txtTimeNext.Get())
      next->text = engine::Localization::Shared().Get("DAILY_WELCOME_BACK");
    // Set before Open, which may refuse while the tutorial runs; OnTutorialCompleted then finds
    // the flag and opens the panel.
    readyToClaim = true;
    Open();
  } else {
    readyToClaim = false;
  }
}

void DailyRewardPanel::CheckTimeDifference() {
  // While a day waits to be claimed there is nothing to count down, and the welcome text must not
  // be overwritten.
  if (readyToClaim) return;
  const DailyRewards* calendar = dailyRewards.Get();
  if (!calendar) return;
  const DailyRewards::Span left = calendar->GetTimeDifference();
  if (left <= DailyRewards::Span::zero()) {
    // UpdateUI has the last word on this flag: if the calendar offers no day after all, it goes
    // back to false and the next frame checks again.
    readyToClaim = true;
    UpdateUI();
    return;
  }
  if (engine::ui::Label* next = _txtTimeNext.Get())
    next->text = Translated("DAILY_COME_BACK", DailyRewards::GetFormattedTime(left));
}

void DailyRewardPanel::OnClaimPrize(int day) {
  const DailyRewards* calendar = dailyRewards.Get();
  if (!calendar) return;
  const std::optional<Data::RewardItem> granted = GrantCalendarReward(calendar->GetReward(day));
  // A reward that was not granted is not announced either.
  if (!granted) return;
  if (UIManager* ui = UIManager::Instance()) ui->ShowRewardPanel({*granted}, false);
}

void DailyRewardPanel::OnInitialize(bool error, const std::string& errorMessage) {
  if (error) {
    engine::Log::Warning("Daily calendar: the clock could not be set ({0}); the calendar stays closed", errorMessage);
    return;
  }
  UpdateUI();
  // Fills in the countdown at once instead of leaving the label empty until the first tick.
  CheckTimeDifference();
  // An earlier tick is stopped first; two running together would move the clock on twice a frame.
  StopCoroutine(ticking_);
  ticking_ = StartCoroutine(IETick());
}

engine::Routine DailyRewardPanel::IETick() {
  while (true) {
    co_await engine::NextFrame{};
    // The time moves before it is compared, so a wait that ends in this frame is noticed in this
    // frame. The calendar is looked up anew each time, as it may be gone by then.
    if (DailyRewards* calendar = dailyRewards.Get()) calendar->TickTime();
    CheckTimeDifference();
  }
}

void DailyRewardPanel::Open() {
  if (!TutorialCompleted()) return;
  // An enabled canvas means the panel is already open. UpdateUI calls this on every refresh with a
  // claimable day, and the check keeps the base opening from running again.
  if (engine::ui::Canvas* canvas = _canvas.Get(); canvas && !canvas->enabled()) {
    canvas->SetEnabled(true);
    PanelBase::Open();
  }
}

void DailyRewardPanel::Close() {
  // Only the canvas goes: the panel keeps the calendar's clock running while closed.
  if (engine::ui::Canvas* canvas = _canvas.Get(); canvas && canvas->enabled()) {
    // Inside the check, so closing a panel that is already closed makes no sound.
    UiSounds::PlayOr(_useCustomAudio, _closeClip, &Audio::AudioController::PopupClose);
    canvas->SetEnabled(false);
  }
}

}  // namespace Tavrin::UI::Lobby
