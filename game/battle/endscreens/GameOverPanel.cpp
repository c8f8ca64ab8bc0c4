/*
 * Runs the game-over screen: an offer to revive for gems or an ad, which turns into the home view
 * when its countdown ends. Show stops game time, so the countdowns wait in real time. A paid or ad
 * revive only logs the event and fires an animator trigger; the battle goes on when the countdown
 * begun by StartRevivingCount ends, which calls ContinueGame and closes the panel. Both countdowns
 * share one routine and one timer label, so starting either first stops the one before it.
 */
#include "game/battle/endscreens/GameOverPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GameplayManager.h"
#include "game/data/DataManager.h"
#include "game/services/ads/MobileServicesManager.h"

namespace Tavrin::GamePlay {
namespace {

constexpr double HOME_COUNT_DELAY = 0.5;    // real seconds before the offer's countdown shows
constexpr double REVIVE_COUNT_DELAY = 0.2;  // the same for a paid revive
constexpr double COUNT_STEP = 1;
constexpr float TIMER_FADE = 0.2f;

/// A level event of the battle being played (a revive, a replay from this screen).
void LogLevel(LevelEventType type) {
  if (const GameplayManager* manager = GameplayManager::Current())
    BattleHooks::Get().logChapterLevel(manager->chapterLevel.chapter, manager->chapterLevel.level, type, 0, "");
}

// The action is a plain function pointer, so the handlers capture nothing and get the panel as an
// argument. The listener holds a Ref, so a click that comes after the panel is gone does nothing.
void OnClick(UI::ButtonBase* button, engine::Ref<GameOverPanel> panel, void (*action)(GameOverPanel&)) {
  if (!button) return;
  button->onClick.AddListener([panel, action] {
    if (GameOverPanel* p = panel.Get()) action(*p);
  });
}

}  // namespace

void GameOverPanel::Start() {
  const engine::Ref<GameOverPanel> self(this);
  OnClick(_btnReplay.Get(), self, [](GameOverPanel& p) {
    // Logged before the restart, because the chapter and level are read from the manager of the
    // battle being left.
    LogLevel(LevelEventType::REPLAY_FROM_GAMEOVER);
    // Show set the scale to 0; left there, the next battle would stand still.
    engine::Time::SetTimeScale(1);
    if (GameplayManager* manager = GameplayManager::Current()) manager->RestartGame();
    p.Close();
  });
  // Straight to the lobby: the revive factor carries on into the next battle.
  OnClick(_btnHome.Get(), self, [](GameOverPanel& p) {
    engine::Time::SetTimeScale(1);
    BattleHooks::Get().goLobby(TabType::NONE);
    p.Close();
  });
  OnClick(_btnUpgrade.Get(), self, [](GameOverPanel& p) {
    if (GameplayManager* manager = GameplayManager::Current()) manager->GoHome(TabType::HEROES);
    p.Close();
  });
  OnClick(_btnGemRevive.Get(), self, [](GameOverPanel& p) { p.OnGemReviveClicked(); });
  OnClick(_btnAdsRevive.Get(), self, [](GameOverPanel& p) { p.OnAdsReviveClicked(); });
}

void GameOverPanel::Show() {
  const GameplayManager* manager = GameplayManager::Current();
  // With the revives used up there is no offer: the panel goes straight to the home view, and
  // price and buttons are left as they were.
  if (manager && manager->reviceCounter >= MAX_REVIVES) {
    GamePanel::Show();
    ShowHome();
    engine::Time::SetTimeScale(0);
    return;
  }
  // The label, the button's look and the charge all use this one value, so the player pays the
  // price that was shown.
  curCost = GameplayManager::playedTime * GEMS_PER_REVIVE;
  if (engine::ui::Label* price = _txtRevive.Get()) price->text = fmt::format("<sprite name=gem> {0}", curCost);
  const DataManager* data = DataManager::Current();
  ShowGemButtonLook(data && data->GetGem() >= curCost);
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->text = std::to_string(_timeToWaitRevive);
  // The flag is set when an ad has earned its reward, so the next offer still shows the ad button
  // but it cannot be pressed.
  if (UI::ButtonBase* ads = _btnAdsRevive.Get()) ads->interactable = !_revivedWithAds;
  GamePanel::Show();
  Trigger(_showReviveTrigger);
  engine::Time::SetTimeScale(0);
}

void GameOverPanel::ShowHome() {
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->gameObject().SetActive(false);
  Trigger(_showHomeTrigger);
}

// Changes the colours only. The button stays clickable when gems are short, and OnGemReviveClicked
// then answers with the message.
void GameOverPanel::ShowGemButtonLook(bool affordable) {
  UI::ButtonBase* button = _btnGemRevive.Get();
  engine::ui::Image* body = button ? button->gameObject().GetComponent<engine::ui::Image>() : nullptr;
  if (!body) return;
  const UI::Look::Palette& look = affordable ? _gemReviveLook : _gemShortLook;
  body->shape.fill = look.top;
  body->shape.fillTo = look.bottom;
}

void GameOverPanel::Trigger(const std::string& trigger) {
  if (engine::Animator* a = _anim.Get()) a->SetTrigger(trigger);
}

void GameOverPanel::OnGemReviveClicked() {
  DataManager* data = DataManager::Current();
  // Checked again at the click, since the look does not block it. Having exactly the price is
  // enough: at a cost of 20, 20 gems pay and 19 bring the message.
  if (!data || data->GetGem() < curCost) {
    BattleHooks::Get().showErrorMessage("WARNING_GEM_NOT_ENOUGH");
    return;
  }
  data->AddGem(-curCost, true, false, false);
  LogLevel(LevelEventType::REVIVE_BY_GEM);
  Trigger(_showReviveCountTrigger);
}

void GameOverPanel::OnAdsReviveClicked() {
  Services::MobileServicesManager::Instance()->ShowRewardAds(
      "revive",
      [self = engine::Ref<GameOverPanel>(this)] {
        // The reward can arrive after the panel is destroyed; then nothing is logged or granted.
        GameOverPanel* panel = self.Get();
        if (!panel) return;
        panel->_revivedWithAds = true;
        LogLevel(LevelEventType::REVIVE_BY_ADS);
        panel->Trigger(panel->_showReviveCountTrigger);
      },
      nullptr);
}

void GameOverPanel::StartCoolDownForHome() {
  // Two countdowns at once would both write to the timer label, so the earlier one ends first.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(IECoolDownForHome());
}

void GameOverPanel::StartRevivingCount() {
  StopAllCoroutines();  // the offer's countdown must not close the offer under a paid revive
  countdown_ = StartCoroutine(IERevivingCount());
}

engine::Routine GameOverPanel::IECoolDownForHome() {
  co_await IECountDown(_timeToWaitRevive, HOME_COUNT_DELAY, _gameOverColor);
  ShowHome();
}

engine::Routine GameOverPanel::IERevivingCount() {
  co_await IECountDown(REVIVE_COUNT_FROM, REVIVE_COUNT_DELAY, _reviveColor);
  if (GameplayManager* manager = GameplayManager::Current()) manager->ContinueGame(true);
  Close();
}

// Both countdowns: after `delay`, the timer shows from, from - 1, ..., 0 (real time), then fades out.
engine::Routine GameOverPanel::IECountDown(int from, float delay, engine::Color color) {
  // Hides the number left from an earlier countdown while the delay runs.
  SetTimerAlpha(0);
  if (engine::GameObject* badge = _timerBadge.Get()) badge->SetActive(false);  // never an empty ring
  co_await engine::WaitForSecondsRealtime{delay};
  if (engine::GameObject* badge = _timerBadge.Get()) badge->SetActive(true);
  if (engine::ui::Label* timer = _txtTimer.Get()) {
    timer->color = color;
    // ShowHome switches the timer off, so a later countdown has to switch it on again.
    timer->gameObject().SetActive(true);
  }
  // Zero is shown for a full step too: from 3 the loop takes four seconds, on top of the delay.
  for (int n = from; n >= 0; --n) {
    ShowCount(n);
    co_await engine::WaitForSecondsRealtime{COUNT_STEP};
  }
  // The fade is not awaited, so the caller moves on to ShowHome or Close at once.
  FadeTimerOut();
}

void GameOverPanel::ShowCount(int n) {
  engine::ui::Label* timer = _txtTimer.Get();
  if (!timer) return;
  timer->text = std::to_string(n);
  SetTimerAlpha(1);
  engine::Transform& t = timer->transform();
  // The last pop has to stop before the scale is reset, or it would overwrite the new starting
  // size.
  timerTween_.Kill();
  t.localScale = {0.7f, 0.7f, 1};
  timerTween_ = engine::DOScale(t, 1.1f, 0.2f).SetEase(engine::Ease::InOutBack).SetUpdate(true);
}

void GameOverPanel::SetTimerAlpha(float alpha) {
  // A fade still running would go on lowering the alpha set here. The value must lie between 0 and
  // 1, as the cast does not clamp; 0.5 becomes 127.
  timerFade_.Kill();
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->color.a = static_cast<std::uint8_t>(alpha * 255);
}

void GameOverPanel::FadeTimerOut() {
  timerFade_.Kill();
  if (engine::ui::Label* timer = _txtTimer.Get())
    timerFade_ = engine::ui::DOFade(*timer, 0, TIMER_FADE).SetUpdate(true);
}

}  // namespace Tavrin::GamePlay
