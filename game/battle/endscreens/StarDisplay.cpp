/*
 * Drops in the earned stars one by one, bursts sparkles from each and reports once when the last
 * burst ends. Play numbers each run and hands that number to the last star alone; it passes
 * through Sparkle to Fill, which raises onFilled. Callbacks from an earlier run carry an old
 * number and are ignored.
 */
#include "game/battle/endscreens/StarDisplay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Tavrin::GamePlay {
namespace {
constexpr float SPARKLE_REACH = 150;  // canvas pixels
constexpr float SPARKLE_SECONDS = 0.5f;
}  // namespace

void StarDisplay::Play(int stars) {
  const int play = ++plays_;
  filled_ = false;
  std::size_t last = STARS;  // the last star that drops in
  // Finds the highest earned star that has an image, as its landing ends the show. For two stars
  // that is index 1: it starts at 0.65 s, lands at 1.0 s, and its sparkles end at 1.5 s.
  for (std::size_t i = 0; i < STARS; ++i)
    if (static_cast<int>(i) < stars && litStars[i].Get()) last = i;
  if (last == STARS) Fill(play);
  for (std::size_t i = 0; i < STARS; ++i) {
    engine::ui::Image* star = litStars[i].Get();
    if (!star) continue;
    const bool earned = static_cast<int>(i) < stars;
    star->gameObject().SetActive(earned);
    if (!earned) continue;
    engine::Transform& t = star->transform();
    // Stops a drop still running from an earlier Play, which would otherwise fight the new one
    // over the scale.
    engine::DOKill(t);
    t.localScale = {0, 0, 1};
    const float delay = FIRST_DELAY + STAR_INTERVAL * static_cast<float>(i);
    engine::DOScale(t, 1.0f, 0.35f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([self = engine::Ref<StarDisplay>(this), i, play = i == last ? play : 0] {
          if (StarDisplay* display = self.Get()) display->Sparkle(i, play);
        });
  }
}

void StarDisplay::Sparkle(std::size_t star, int play) {
  const std::vector<engine::Ref<engine::ui::Image>>& bits = sparkles[star];
  bool flying = false;
  for (std::size_t k = 0; k < bits.size(); ++k) {
    engine::ui::Image* bit = bits[k].Get();
    if (!bit) continue;
    // Spreads the sparkles evenly over a full turn: of eight, number 2 flies a quarter turn round,
    // to about (0, 150).
    const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(bits.size());
    engine::Transform& t = bit->transform();
    // The previous burst left them moved out, shrunk and transparent.
    t.localPosition = {};
    t.localScale = {1, 1, 1};
    bit->color.a = 255;
    bit->gameObject().SetActive(true);
    engine::DOLocalMove(t, {SPARKLE_REACH * std::cos(a), SPARKLE_REACH * std::sin(a), 0}, SPARKLE_SECONDS)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true);
    engine::DOScale(t, 0.3f, SPARKLE_SECONDS).SetUpdate(true);
    engine::Tween fade = engine::ui::DOFade(*bit, 0, SPARKLE_SECONDS).SetEase(engine::Ease::InQuad).SetUpdate(true);
    // They all fly for the same time: the first to end fills the display.
    if (play)
      fade.OnComplete([self = engine::Ref<StarDisplay>(this), play] {
        if (StarDisplay* display = self.Get()) display->Fill(play);
      });
    flying = true;
  }
  // With no sparkle to wait for, no fade would ever report the end, so it is reported here.
  if (play && !flying) Fill(play);
}

void StarDisplay::Fill(int play) {
  // Each sparkle of the last star calls this, and only the first call of the current run gets
  // through.
  if (play != plays_ || filled_) return;
  filled_ = true;
  onFilled.Invoke();
}

}  // namespace Tavrin::GamePlay
