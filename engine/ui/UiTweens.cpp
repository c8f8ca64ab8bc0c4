/*
 * Builds tweens out of a getter, a setter, an end value and a duration, one pair for each animated
 * field of a component. Each function turns its reference into a pointer for the lambdas and
 * passes that same pointer to SetTarget, which ties the tween to the component.
 */
#include "engine/ui/UiTweens.h"

#include <cmath>

namespace engine::ui {

// The lambdas hold the component by pointer; the component target guarantees
// they never run once it is destroyed.

Tween DOFade(Graphic& graphic, float alpha, float seconds) {
  Graphic* g = &graphic;
  // Alpha is stored as a byte but tweened as a 0..1 share. The clamp matters because an
  // overshooting ease can pass 1: 1.1 would give 280.5, too big for a byte. Rounding turns 0.5
  // into 128.
  return Tweens::To([g] { return g->color.a / 255.0f; },
                    [g](float a) { g->color.a = static_cast<std::uint8_t>(std::lround(Clamp01(a) * 255)); }, alpha,
                    seconds)
      .SetTarget(g);
}

Tween DOColor(Graphic& graphic, Color to, float seconds) {
  Graphic* g = &graphic;
  return Tweens::To([g] { return g->color; }, [g](Color c) { g->color = c; }, to, seconds).SetTarget(g);
}

Tween DOFade(CanvasGroup& group, float alpha, float seconds) {
  CanvasGroup* c = &group;
  return Tweens::To([c] { return c->alpha; }, [c](float a) { c->alpha = a; }, alpha, seconds).SetTarget(c);
}

Tween DOAnchorPos(RectTransform& rect, Vec2 to, float seconds) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->anchoredPosition; }, [r](Vec2 p) { r->anchoredPosition = p; }, to, seconds)
      .SetTarget(r);
}

Tween DOSizeDelta(RectTransform& rect, Vec2 to, float seconds) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->sizeDelta; }, [r](Vec2 s) { r->sizeDelta = s; }, to, seconds).SetTarget(r);
}

Tween DOFillAmount(Image& image, float to, float seconds) {
  Image* i = &image;
  return Tweens::To([i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, to, seconds).SetTarget(i);
}

}  // namespace engine::ui
