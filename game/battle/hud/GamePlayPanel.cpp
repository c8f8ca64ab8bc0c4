/*
 * Drives the battle overlay: two banners that share one grow, hold and shrink sequence, and two
 * currency counters. Currency messages arrive through the Messenger while the panel is enabled and
 * go to UpdateCounter, which writes the amount at once or counts up to it, and then to Punch for
 * the icon. Each banner and counter owns its tweens, and the old one is killed before a new one
 * takes over the same scale or label. The icon positions are converted to world space for effects
 * that fly to them.
 */
#include "game/battle/hud/GamePlayPanel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/battle/GameplayManager.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/data/tables/GameConstant.h"

namespace Tavrin::GamePlay {
namespace {

constexpr float kBannerIn = 0.5f;
constexpr float kBannerHold = 1.0f;
constexpr float kBannerOut = 0.2f;
constexpr float kBannerSmall = 0.1f;
constexpr float kCountSeconds = 0.5f;
constexpr float kPunchSeconds = 0.3f;
constexpr float kPi = 3.14159265f;

// Changes only the x scale, so banners open and close sideways at full height. The getter reads
// the scale when the tween asks for it, which lets a tween continue from wherever the last one
// stopped.
engine::Tween ScaleX(engine::Transform& t, float to, float seconds) {
  engine::Transform* target = &t;
  return engine::Tweens::To([target] { return target->localScale.x; }, [target](float x) { target->localScale.x = x; },
                            to, seconds)
      .SetTarget(target);
}

// Zero when there is no DataManager, so the counter still has something to show.
int CurrentCoin() {
  const DataManager* data = DataManager::Current();
  return data ? data->GetCoin() : 0;
}

int CurrentGem() {
  const DataManager* data = DataManager::Current();
  return data ? data->GetGem() : 0;
}

}  // namespace

// Runs grow, hold and shrink as a chain in which each step starts the next, with onDone passed
// along to the final Hide. Without a banner it returns at once and onDone is not called.
void GamePlayPanel::Banner::Show(engine::ui::RectTransform* banner, engine::ui::Label* label, const std::string& text,
                                 std::function<void()> onDone) {
  if (!banner) return;
  // Stops the previous sequence first; otherwise two tweens would write the same scale.
  tween.Kill();
  engine::Transform& t = banner->transform();
  t.localScale.x = kBannerSmall;
  if (label) label->text = text;
  banner->gameObject().SetActive(true);
  tween = ScaleX(t, 1, kBannerIn)
              .SetEase(engine::Ease::InOutBack)
              .OnComplete([this, banner, onDone = std::move(onDone)]() mutable {
                // The hold is a tween to the same scale, so the whole banner keeps to game time.
                tween = ScaleX(banner->transform(), 1, kBannerHold)
                            .OnComplete([this, banner, onDone = std::move(onDone)]() mutable {
                              Hide(banner, std::move(onDone));
                            });
              });
}

// Also works in the middle of a Show: it replaces the running tween and shrinks from the current
// width.
void GamePlayPanel::Banner::Hide(engine::ui::RectTransform* banner, std::function<void()> onDone) {
  if (!banner) return;
  tween.Kill();
  tween = ScaleX(banner->transform(), kBannerSmall, kBannerOut)
              .SetEase(engine::Ease::InOutBack)
              .OnComplete([banner, onDone = std::move(onDone)] {
                // Hidden before onDone runs, so a callback that shows the same banner again is not
                // undone by this line.
                banner->gameObject().SetActive(false);
                if (onDone) onDone();
              });
}

void GamePlayPanel::ShowChapter(const std::string& text, std::function<void()> onDone) {
  title_.Show(chapterTitle.Get(), txtChapter.Get(), text, std::move(onDone));
}

void GamePlayPanel::HideChapter(std::function<void()> onDone) { title_.Hide(chapterTitle.Get(), std::move(onDone)); }

void GamePlayPanel::ShowWaveBadge(const std::string& text, std::function<void()> onDone) {
  wave_.Show(_trsWaveNotice.Get(), _txtWaveNotice.Get(), text, std::move(onDone));
}

void GamePlayPanel::HideWaveNotice(std::function<void()> onDone) {
  wave_.Hide(_trsWaveNotice.Get(), std::move(onDone));
}

// Writes the same label as ShowChapter, so it also changes the text of a title that is on screen.
void GamePlayPanel::SetChapterText(const std::string& text) {
  if (engine::ui::Label* label = txtChapter.Get()) label->text = text;
}

// The standing wave label; the banner has its own, filled by ShowWaveBadge.
void GamePlayPanel::SetWaveText(const std::string& text) {
  if (engine::ui::Label* label = txtWave.Get()) label->text = text;
}

void GamePlayPanel::SetTimerText(const std::string& text) {
  if (engine::ui::Label* label = txtTime.Get()) label->text = text;
}

// Paired with OnDisable, so a disabled panel receives no currency messages. A listener added here
// needs its matching removal there.
void GamePlayPanel::OnEnable() {
  engine::Messenger::Get().AddListener(UI::GameEvents::UPDATE_CURRENCY_GEM, this, &GamePlayPanel::UpdateGem);
  engine::Messenger::Get().AddListener(UI::GameEvents::UPDATE_CURRENCY_COIN, this, &GamePlayPanel::UpdateCoin);
}

void GamePlayPanel::OnDisable() {
  engine::Messenger::Get().RemoveListener(UI::GameEvents::UPDATE_CURRENCY_GEM, this, &GamePlayPanel::UpdateGem);
  engine::Messenger::Get().RemoveListener(UI::GameEvents::UPDATE_CURRENCY_COIN, this, &GamePlayPanel::UpdateCoin);
}

// No message means no previous amount, so both counters show the current amounts at once instead
// of counting up.
void GamePlayPanel::Start() {
  UpdateCounter(false, nullptr);
  UpdateCounter(true, nullptr);
}

void GamePlayPanel::UpdateGem(const engine::Message& message) { UpdateCounter(false, &message); }

void GamePlayPanel::UpdateCoin(const engine::Message& message) { UpdateCounter(true, &message); }

// The message carries the old amount and the new one is read from DataManager, so the data must be
// updated before the message is sent. With 120 in the message and 150 stored, the label runs from
// 120 to 150 in half a second and the icon punches at the end.
void GamePlayPanel::UpdateCounter(bool coin, const engine::Message* message) {
  engine::ui::Label* label = coin ? _txtCoin.Get() : _txtGem.Get();
  CounterTweens& tweens = coin ? coin_ : gem_;
  const int current = coin ? CurrentCoin() : CurrentGem();
  const int* previous = message ? message->Data<int>() : nullptr;
  if (!previous) {
    Punch(coin);
    if (label) label->text = std::to_string(current);
    return;
  }
  // A second gain during a count replaces the running count, which would otherwise keep writing
  // older numbers to the label.
  tweens.count.Kill();
  if (!label) return;
  // Counts on real time, so coins collected during a pause still count up.
  tweens.count = engine::Tweens::Counter(*previous, current, kCountSeconds,
                                         [label](int value) { label->text = std::to_string(value); })
                     .SetTarget(label)
                     .SetUpdate(true)
                     .OnComplete([this, coin] { Punch(coin); });
}

void GamePlayPanel::Punch(bool coin) {
  engine::ui::RectTransform* icon = coin ? _coinSprite.Get() : _gemSprite.Get();
  if (!icon) return;
  CounterTweens& tweens = coin ? coin_ : gem_;
  tweens.punch.Kill();
  engine::Transform* t = &icon->transform();
  // An interrupted punch may have left the icon enlarged or shrunk, so it goes back to its rest
  // size first.
  t->localScale = {1, 1, 1};
  // One swing out and a small rebound (vibrato 1, elasticity about 0.2) as a single float tween,
  // so the punch of every landing coin allocates nothing.
  tweens.punch = engine::Tweens::To([] { return 0.0f; },
                                    [t](float p) {
                                      // The sine makes three quarters of a turn while (1 - p)
                                      // damps it. It is 0 at p = 0, about 0.67 at p = 1/3, 0 again
                                      // at p = 2/3, about -0.12 at p = 5/6 and 0 at p = 1, so the
                                      // icon ends at its rest size. The ease is linear because
                                      // this formula already shapes the motion.
                                      const float swing = (1 - p) * std::sin(1.5f * kPi * p);
                                      t->localScale = engine::Vec3{1, 1, 1} + Data::GameConstant::punchUp * swing;
                                    },
                                    1, kPunchSeconds)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(t)
                     .SetUpdate(coin);
}

engine::Vec3 GamePlayPanel::GetCoinUIPosition() const { return IconWorldPosition(_coinSprite.Get()); }

engine::Vec3 GamePlayPanel::GetGemUIPosition() const { return IconWorldPosition(_gemSprite.Get()); }

// Prefers the battle camera and falls back to the main one. Without an icon or a camera the result
// is the zero vector, which callers cannot tell from a real position at the origin.
engine::Vec3 GamePlayPanel::IconWorldPosition(const engine::ui::RectTransform* icon) {
  if (!icon) return {};
  const GameplayManager* manager = GameplayManager::Current();
  const engine::Camera* camera = manager && manager->mainCam ? manager->mainCam.Get() : engine::Camera::Main();
  if (!camera) return {};
  return camera->ScreenToWorld(icon->CanvasRect().Center());
}

void GamePlayPanel::OnTapScreen() { engine::Log::Info("OnTapScreen"); }

}  // namespace Tavrin::GamePlay
