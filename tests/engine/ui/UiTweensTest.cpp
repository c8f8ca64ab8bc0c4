/*
 * Runs the tween shortcuts one after another on a single panel with game time stopped, and checks
 * each value midway and after its end. The panel, its image and its canvas group are shared, so
 * each case starts from what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "engine/ui/UiTweens.h"

using namespace uitest;

TEST(UiTweens, ShortcutsReachTheirEndValueEvenWhilePausedOnRealTime) {
  UiWorld ui;
  RectTransform* rt = ui.Panel("panel", {0, 0, 100, 100});
  Image* image = rt->gameObject().GetComponent<Image>();
  CanvasGroup* group = rt->gameObject().AddComponent<CanvasGroup>();
  struct Case {
    const char* name;
    std::function<Tween()> start;
    // Values are compared exactly: a fade to 0.2 must store the alpha byte 0.2 * 255 = 51.
    std::function<bool()> reached;
  };
  // clang-format off
  const Case cases[] = {
      {"fade", [&] { return DOFade(*image, 0.2f, 0.5f); }, [&] { return image->color.a == 51; }},
      {"colour", [&] { return DOColor(*image, {10, 20, 30, 40}, 0.5f); },
       [&] { return image->color == Color{10, 20, 30, 40}; }},
      {"group fade", [&] { return DOFade(*group, 0, 0.5f); }, [&] { return group->alpha == 0; }},
      {"anchored position", [&] { return DOAnchorPos(*rt, {300, -50}, 0.5f); },
       [&] { return rt->anchoredPosition == Vec2{300, -50}; }},
      {"size", [&] { return DOSizeDelta(*rt, {40, 60}, 0.5f); }, [&] { return rt->sizeDelta == Vec2{40, 60}; }},
      {"fill", [&] { return DOFillAmount(*image, 0.25f, 0.5f); }, [&] { return image->fillAmount == 0.25f; }},
  };
  // clang-format on
  Time::SetTimeScale(0);
  for (const Case& c : cases) {
    // With the time scale at 0, a tween on game time would stand still; this puts it on real time.
    c.start().SetUpdate(true);
    ui.app.RunSeconds(0.25);
    // 0.25 s is half of the tween; the next 0.5 s brings it to 0.75 s, past its end.
    EXPECT_FALSE(c.reached()) << c.name;
    ui.app.RunSeconds(0.5);
    EXPECT_TRUE(c.reached()) << c.name;
  }
}
