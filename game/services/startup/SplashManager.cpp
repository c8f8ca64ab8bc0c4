/*
 * Plays the splash animation and holds back the start prompt until the player's data is in. Awake
 * hides the widgets and subscribes to the data event, Start launches IESplash, and OnDataLoaded
 * sets the flag that the coroutine polls. The title then moves to its final place, ShowStartPrompt
 * enables the button, and Click_Start leads to the lobby.
 */
#include "game/services/startup/SplashManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/GameEvents.h"
#include "game/services/startup/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::Services {

using engine::Ease;
using UI::GameEvents;

namespace {

constexpr float LOGO_RISE = 43;
constexpr float LOGO_READY_SCALE = 0.791f;

}  // namespace

void SplashManager::Awake() {
  // Before the first load the record in memory is a placeholder with battery saving off;
  // the saved setting applies once the data is in.
  GamePlay::GameManager::Instance()->UpdateTargetFrameRate();
  if (title) title->alpha = 0;
  if (background) background->transform().localScale = {1.05f, 1.05f, 1};
  if (buttonStart) buttonStart->alpha = 0;
  if (btnFullScreen) btnFullScreen->onClick.AddListener([this] { Click_Start(); });
  // Subscribed before the coroutine starts, so data that arrives during the opening animation is
  // already noted when the wait loop is reached.
  engine::Messenger::Get().AddListener(GameEvents::GET_DATA_AT_STARTING_DONE, this, &SplashManager::OnDataLoaded);
}

void SplashManager::Start() { StartCoroutine(IESplash()); }

void SplashManager::OnDisable() {
  engine::Messenger::Get().RemoveListener(GameEvents::GET_DATA_AT_STARTING_DONE, this, &SplashManager::OnDataLoaded);
}

void SplashManager::OnDataLoaded(const engine::Message&) {
  _isDataLoaded = true;
  GamePlay::GameManager::Instance()->UpdateTargetFrameRate();
}

engine::Routine SplashManager::IESplash() {
  co_await engine::WaitForSeconds{0.5};
  if (skeGraphic) {
    skeGraphic->gameObject().SetActive(true);
    skeGraphic->SetAnimation(0, "Appear", false);
  }
  if (title) engine::ui::DOFade(*title, 1, 0.5f).SetEase(Ease::OutCubic);
  co_await engine::WaitForSeconds{2};
  if (skeGraphic) skeGraphic->SetAnimation(0, "Idle_12", true);
  if (bottomEffect) bottomEffect->SetActive(true);
  if (loading) loading->SetActive(true);
  while (!_isDataLoaded) co_await engine::WaitForSeconds{0.5};
  // The fixed waits add up to 4 seconds even if the data is ready at once. The loop above looks
  // every half second: data arriving at 3.1 s is seen at about 3.5 s, and the sequence goes on at
  // about 5 s.
  co_await engine::WaitForSeconds{1.5};

  if (loading) loading->SetActive(false);
  // Without a title there is no tween whose completion could show the prompt, so it is shown
  // directly.
  if (!title) {
    ShowStartPrompt();
    co_return;
  }
  if (auto* rect = title->gameObject().GetComponent<engine::ui::RectTransform>()) {
    engine::ui::DOAnchorPos(*rect, rect->anchoredPosition + engine::Vec2{0, LOGO_RISE}, 0.5f).SetEase(Ease::OutCubic);
  }
  // Runs alongside the rise for the same half second; only this tween's completion leads on to the
  // prompt.
  engine::DOScale(title->transform(), LOGO_READY_SCALE, 0.5f).SetEase(Ease::OutCubic).OnComplete([this] {
    ShowStartPrompt();
  });
}

void SplashManager::ShowStartPrompt() {
  if (btnFullScreen) btnFullScreen->gameObject().SetActive(true);
  if (!buttonStart) return;
  buttonStart->gameObject().SetActive(true);
  // Loops without end, so the handle is kept for Click_Start to stop it.
  pulse_ = engine::ui::DOFade(*buttonStart, 1, 1.2f)
               .SetEase(Ease::Linear)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetStepRate(UI::Look::IDLE_STEPS_PER_SECOND);
}

void SplashManager::Click_Start() {
  // Later clicks are ignored, as each would start another blink and another move to the lobby.
  if (_isClickedStarting) return;
  _isClickedStarting = true;
  // Stopped before the blink starts, or two tweens would write the same alpha.
  pulse_.Kill();
  auto goLobby = [] { UI::UIManager::Instance()->GoLobby(Game::TabType::NONE); };
  if (!buttonStart) {
    goLobby();
    return;
  }
  // Starting from 0, six yoyo loops of 0.2 s make three rises and three falls, so the lobby
  // follows after about 1.2 s.
  buttonStart->alpha = 0;
  // Three quick blinks, then the lobby.
  engine::ui::DOFade(*buttonStart, 1, 0.2f)
      .SetEase(Ease::Linear)
      .SetLoops(6, engine::LoopType::Yoyo)
      .OnComplete(goLobby);
}

}  // namespace Tavrin::Services
