/*
 * Builds a full-screen advert in code, counts it down and reports once whether it was watched to
 * the end. Create assembles the backdrop, texts, progress bar and close button, and starts the
 * clock. Update then lowers the remaining time each frame, ShowCountdown mirrors it in the label
 * and bar, and Finish removes the screen and calls the callback. The finished_ flag, shared by
 * Update and Finish, keeps the outcome from being reported twice.
 */
#include "game/services/ads/AdvertScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::Services {
namespace Look = UI::Look;
using engine::Vec2;

namespace {

// Adds a centred decorative sprite that keeps its proportions and is no raycast target, so it does
// not take touches.
engine::ui::Image* Picture(engine::GameObject& parent, const char* sprite, Vec2 position, Vec2 size) {
  auto* image =
      Look::Node(parent, sprite, {0.5f, 0.5f}, position, size)->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

void BuildBackdrop(engine::GameObject& root) {
  auto* back = Look::Fill(root, "Backdrop")->gameObject().AddComponent<engine::ui::Image>();
  back->type = engine::ui::ImageType::Sliced;
  back->shape.fill = {255, 92, 168, 255};
  back->shape.fillTo = {255, 176, 56, 255};
  back->shape.gradient = engine::GradientDirection::Vertical;

  engine::ui::Image* glow = Picture(root, "star", {0, 120}, {1500, 1500});
  glow->color = {255, 250, 180, 80};
  // A full turn at linear speed ends where it began, so the loop restarts without a visible jump.
  engine::DORotate(glow->transform(), 360, 14)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1)
      .SetUpdate(true)
      .SetStepRate(Look::IDLE_STEPS_PER_SECOND);

  engine::ui::Image* chest = Picture(root, "chest_epic", {0, 120}, {560, 500});
  // Half a second up to 1.08 and half a second back makes one pulse a second.
  engine::DOScale(chest->transform(), 1.08f, 0.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true)
      .SetStepRate(Look::IDLE_STEPS_PER_SECOND);
  // Each entry is a sprite, its x and y offset from the centre, and one size used for both width
  // and height.
  for (const auto& [sprite, x, y, size] :
       {std::tuple{"gem", -380.0f, 420.0f, 170.0f}, std::tuple{"coin", 390.0f, 380.0f, 190.0f},
        std::tuple{"key_gold", -360.0f, -170.0f, 150.0f}, std::tuple{"spin_ticket", 380.0f, -190.0f, 160.0f}}) {
    engine::ui::Image* bit = Picture(root, sprite, {x, y}, {size, size});
    engine::DOLocalMove(bit->transform(), {0, 26, 0}, 0.7f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .SetStepRate(Look::IDLE_STEPS_PER_SECOND);
  }
}

void BuildTexts(engine::GameObject& root) {
  engine::ui::RectTransform* title = Look::Node(root, "Title", {0.5f, 1}, {0, -330}, {1000, 260});
  engine::ui::Label* headline =
      Look::Text(title->gameObject(), "Text", UI::Term("ADVERT_TITLE"), 112, {255, 236, 80, 255}, true);
  headline->outlineWidth = 9;
  engine::ui::RectTransform* tag = Look::Node(root, "AdTag", {0, 1}, {110, -90}, {140, 76});
  Look::Panel(tag->gameObject(), Look::ORANGE, 38, 6, false)->raycastTarget = false;
  Look::Text(tag->gameObject(), "Text", UI::Term("ADVERT_TAG"), 46, engine::Color::White(), true);
  engine::ui::RectTransform* pitch = Look::Node(root, "Pitch", {0.5f, 0}, {0, 560}, {940, 150});
  Look::Text(pitch->gameObject(), "Text", UI::Term("ADVERT_PITCH"), 48, engine::Color::White(), true);
}

}  // namespace

AdvertScreen* AdvertScreen::Create(float seconds, Finished onFinished) {
  engine::GameObject* root = engine::CreateGameObject("AdvertScreen");
  // The screen outlives a scene change, and with it the countdown and the callback still owed to
  // the caller.
  engine::DontDestroyOnLoad(root);
  root->AddComponent<engine::ui::RectTransform>();
  Look::SortedCanvas(*root, CANVAS_ORDER);
  BuildBackdrop(*root);
  BuildTexts(*root);

  auto* screen = root->AddComponent<AdvertScreen>();
  // Both times start equal: remaining runs down while duration stays as the full length the bar is
  // measured against. They must be set before ShowCountdown below.
  screen->duration = screen->remaining = seconds;
  screen->onFinished_ = std::move(onFinished);

  engine::ui::RectTransform* track = Look::Node(*root, "Progress", {0.5f, 0}, {0, 250}, {900, 56});
  Look::Panel(track->gameObject(), {{90, 30, 80, 200}, {60, 20, 60, 200}}, 28, 6, false)->raycastTarget = false;
  engine::ui::RectTransform* bar = Look::Fill(track->gameObject(), "Bar");
  bar->sizeDelta = {-16, -16};
  engine::ui::Image* fill = Look::Panel(bar->gameObject(), {{255, 250, 190, 255}, {255, 210, 70, 255}}, 17, 0, false);
  fill->type = engine::ui::ImageType::Filled;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  screen->_imgProgress = fill;
  engine::ui::RectTransform* countdown = Look::Node(*root, "Countdown", {0.5f, 0}, {0, 370}, {700, 90});
  screen->_txtCountdown = Look::Text(countdown->gameObject(), "Text", "", 56, engine::Color::White(), true);

  UI::ButtonBase* close = Look::Button(*root, "Close", {1, 1}, {-100, -100}, {124, 124}, "X", Look::RED);
  close->checkTutorial = false;  // an advert must always be closable
  // The listener holds a Ref and checks it at the click, so a click that comes after the screen is
  // gone does nothing.
  engine::Ref<AdvertScreen> self(screen);
  close->onClick.AddListener([self] {
    if (AdvertScreen* s = self.Get()) s->Close();
  });
  screen->_btnClose = close;
  // Fills in the label, created empty above, so the first number does not have to wait for Update.
  screen->ShowCountdown();
  return screen;
}

// Counts in unscaled time, so a paused or slowed game does not hold the advert up. The display is
// refreshed before Finish, which leaves it at zero with a full bar.
void AdvertScreen::Update() {
  if (finished_) return;
  remaining -= engine::Time::UnscaledDeltaTime();
  ShowCountdown();
  if (remaining <= 0) Finish(true);
}

// Rounds up, so the label reads 0 only once the time is over. With a duration of 5 and 3.2 seconds
// remaining it shows 4, and the bar stands at 1 - 3.2 / 5 = 0.36. An overshoot below zero is
// clamped, and a duration of zero gives a full bar instead of a division by zero.
void AdvertScreen::ShowCountdown() {
  const float left = std::max(0.0f, remaining);
  if (engine::ui::Label* label = _txtCountdown.Get())
    label->text = UI::TermFormat("ADVERT_REWARD_IN", static_cast<int>(std::ceil(left)));
  if (engine::ui::Image* bar = _imgProgress.Get()) bar->fillAmount = duration > 0 ? 1 - left / duration : 1;
}

// The flag is set before anything else, so a second call, even from inside the callback, returns
// at once.
void AdvertScreen::Finish(bool watched) {
  if (finished_) return;
  finished_ = true;
  engine::Destroy(&gameObject());
  // The callback is moved into a local and called last, so nothing of the screen is touched after
  // it runs. An empty callback is skipped.
  if (Finished report = std::move(onFinished_)) report(watched);
}

}  // namespace Tavrin::Services
