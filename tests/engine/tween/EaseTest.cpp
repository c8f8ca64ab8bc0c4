/*
 * Checks every listed easing curve against a table of its value at the middle and its extremes.
 * One loop evaluates each curve at its ends, at 0.5 and outside 0..1, then samples it finely to
 * see how far it overshoots.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float middle;       // value at 0.5
  // Rows that give only a middle value keep 0 and 1 here and so claim no overshoot.
  float lowest = 0;   // over the whole curve: below 0 means it overshoots back
  float highest = 1;  // above 1 means it overshoots forward
};

// The powers show the pattern: InCubic at 0.5 is 0.5 cubed, 0.125, and OutCubic is 1 - 0.125 =
// 0.875. The InOut curves all pass through 0.5.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    // clang-format off
    {Ease::InSine, "InSine", 0.292893f},    {Ease::OutSine, "OutSine", 0.707107f},   {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},        {Ease::OutQuad, "OutQuad", 0.75f},       {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},     {Ease::OutCubic, "OutCubic", 0.875f},    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},    {Ease::OutQuart, "OutQuart", 0.9375f},   {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},   {Ease::OutQuint, "OutQuint", 0.96875f},  {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},     {Ease::OutExpo, "OutExpo", 0.96875f},    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.133975f},    {Ease::OutCirc, "OutCirc", 0.866025f},   {Ease::InOutCirc, "InOutCirc", 0.5f},
    // clang-format on
    {Ease::InBack, "InBack", -0.0876975f, -0.1003f},
    {Ease::OutBack, "OutBack", 1.0876975f, 0, 1.1003f},
    {Ease::InOutBack, "InOutBack", 0.5f, -0.1f, 1.1f},
    {Ease::InElastic, "InElastic", -0.015625f, -0.37f},
    {Ease::OutElastic, "OutElastic", 1.015625f, 0, 1.37f},
    {Ease::InOutElastic, "InOutElastic", 0.5f, -0.12f, 1.12f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

}  // namespace

TEST(Ease, KnownPointsEndsAndOvershoot) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The ends are compared exactly, whereas the middle may be off by rounding.
    EXPECT_EQ(engine::Evaluate(c.ease, 0), 0.0f);
    EXPECT_EQ(engine::Evaluate(c.ease, 1), 1.0f);
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.middle, 1e-5f);
    // Outside 0..1 the ends hold.
    EXPECT_EQ(engine::Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(engine::Evaluate(c.ease, 1.5f), 1.0f);

    // Starting from the end values means a curve that stays within 0..1 yields exactly 0 and 1.
    float lowest = 0, highest = 1;
    for (int i = 0; i <= 1000; ++i) {
      const float v = engine::Evaluate(c.ease, static_cast<float>(i) / 1000);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    // The margin covers a peak that falls between two of the 1001 samples as well as the rounded
    // extremes in the table.
    EXPECT_NEAR(lowest, c.lowest, 0.02f);
    EXPECT_NEAR(highest, c.highest, 0.02f);
  }
}
