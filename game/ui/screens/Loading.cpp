/*
 * Runs a wave of pulses along a row of dots, with one coroutine and a scale tween per dot. Show
 * sets up a staggered first picture and starts the coroutine, which loops until StopDots ends it
 * or the list is empty.
 */
#include "game/ui/screens/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tavrin::UI {

void LoadingDots::Show() {
  const float n = static_cast<float>(loadingDot.size());
  for (std::size_t i = 0; i < loadingDot.size(); ++i) {
    engine::GameObject* dot = loadingDot[i].Get();
    if (!dot) continue;
    const float step = static_cast<float>(i);
    engine::Transform& t = dot->transform();
    engine::DOKill(t);
    // Start sizes climb along the row: five dots get 0.2, 0.36, 0.52, 0.68 and 0.84, and with a
    // dotAnimTime of 1 they shrink over 0, 0.2, 0.4, 0.6 and 0.8 seconds.
    const float start = (1 - SMALL) / n * step + SMALL;
    t.localScale = {start, start, 1};
    engine::DOScale(t, SMALL, dotAnimTime / n * step).SetEase(engine::Ease::InSine).SetUpdate(true);
  }
  gameObject().SetActive(true);
  // Keeps a repeated Show down to one loop. In LoadingAnimation the activation above can itself
  // have started one through OnEnable.
  StopDots();
  routine_ = StartCoroutine(IEAnimateDots());
}

void LoadingDots::StopDots() {
  if (routine_.IsValid()) StopCoroutine(routine_);
  routine_ = {};
}

engine::Routine LoadingDots::IEAnimateDots() {
  while (!loadingDot.empty()) {
    if (_loadingCount >= static_cast<int>(loadingDot.size())) _loadingCount = 0;
    const engine::Ref<engine::GameObject> dot = loadingDot[static_cast<std::size_t>(_loadingCount)];
    if (dot) {
      engine::DOKill(dot->transform());
      dot->transform().localScale = {1, 1, 1};
    }
    co_await engine::WaitForSecondsRealtime{dotAnimDistanceTime};
    // Tested again, as the dot may have been destroyed during the wait.
    if (dot) engine::DOScale(dot->transform(), SMALL, dotAnimTime).SetEase(engine::Ease::InSine).SetUpdate(true);
    _loadingCount = (_loadingCount + 1) % static_cast<int>(loadingDot.size());
  }
}

void Loading::Hide() {
  StopDots();
  engine::Destroy(&gameObject());
}

}  // namespace Tavrin::UI
