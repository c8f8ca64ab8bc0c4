/*
 * Builds and plays a short burst made of one ring and a circle of sparkles. Create makes the nodes
 * once and leaves them hidden, and Play reuses them by putting each back to its starting state
 * before it is animated. The end of the ring's fade hides the whole object, so no caller has to
 * stop a burst that runs its course.
 */
#include "game/lobby/heroes/UpgradeEffect.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace {

// Evenly spread over the circle, so eight stand 45 degrees apart.
constexpr int SPARKLES = 8;

}  // namespace

UpgradeEffect* UpgradeEffect::Create(engine::GameObject& parent, engine::Vec2 position) {
  engine::GameObject& root = Look::Node(parent, "UpgradeEffect", {0.5f, 0.5f}, position, {0, 0})->gameObject();
  auto* effect = root.AddComponent<UpgradeEffect>();
  engine::GameObject& ring = Look::Node(root, "Ring", {0.5f, 0.5f}, {}, {420, 420})->gameObject();
  engine::ui::Image* glow = Look::Panel(ring, {{255, 246, 170, 200}, {255, 196, 60, 120}}, 210, 10, false);
  glow->shape.outline = {255, 255, 255, 230};
  // Neither the ring nor the sparkles take touches, so the buttons beneath stay usable while the
  // burst covers them.
  glow->raycastTarget = false;
  effect->_ring = glow;
  for (int i = 0; i < SPARKLES; ++i) {
    auto* sparkle =
        Look::Node(root, "Sparkle", {0.5f, 0.5f}, {}, {90, 90})->gameObject().AddComponent<engine::ui::Image>();
    sparkle->sprite = "exp";
    sparkle->preserveAspect = true;
    sparkle->raycastTarget = false;
    effect->_sparkles.emplace_back(sparkle);
  }
  root.SetActive(false);
  return effect;
}

void UpgradeEffect::Stop() {
  if (engine::ui::Image* ring = _ring.Get()) engine::DOKill(ring->transform());
  gameObject().SetActive(false);
}

bool UpgradeEffect::IsShowing() const { return gameObject().activeSelf(); }

// Old tweens are killed before the values are reset. A fade left from an earlier burst would
// otherwise finish during the new one and hide it halfway through.
void UpgradeEffect::Play() {
  gameObject().SetActive(true);
  if (engine::ui::Image* ring = _ring.Get()) {
    engine::Transform& t = ring->transform();
    engine::DOKill(t);
    engine::Tweens::Kill(ring);
    t.localScale = {0.3f, 0.3f, 1};
    ring->color.a = 255;
    // Swells fast and fades late: halfway, at 0.4 s, the scale has done 87.5% of its way (about
    // 1.44) while the alpha has lost only a quarter.
    engine::DOScale(t, 1.6f, DURATION).SetEase(engine::Ease::OutCubic).SetUpdate(true);
    engine::ui::DOFade(*ring, 0, DURATION).SetEase(engine::Ease::InQuad).SetUpdate(true).OnComplete([this] {
      gameObject().SetActive(false);
    });
  }
  for (std::size_t i = 0; i < _sparkles.size(); ++i) {
    engine::ui::Image* sparkle = _sparkles[i].Get();
    if (!sparkle) continue;
    auto* rect = sparkle->gameObject().GetComponent<engine::ui::RectTransform>();
    engine::Tweens::Kill(sparkle);
    engine::Tweens::Kill(rect);
    // Sparkle 2 of 8 gets a quarter turn and flies to (0, radius), straight up from the middle.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(_sparkles.size());
    rect->anchoredPosition = {};
    sparkle->color.a = 255;
    engine::ui::DOAnchorPos(*rect, {radius * std::cos(angle), radius * std::sin(angle)}, DURATION)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true);
    engine::ui::DOFade(*sparkle, 0, DURATION).SetEase(engine::Ease::InCubic).SetUpdate(true);
  }
}

}  // namespace Tavrin::UI::Lobby
