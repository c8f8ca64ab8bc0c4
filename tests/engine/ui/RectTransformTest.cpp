/*
 * Checks how a RectTransform turns anchors, pivot, offset, size, scale and rotation into a
 * rectangle on the canvas, how points map back into its local space, and how AspectRatioFitter
 * resizes it. The first test runs a table of Layout values, each applied to a child and, where
 * given, to a parent between it and the canvas. Results are compared in canvas units, with the
 * origin at the bottom left.
 */
#include <gtest/gtest.h>

#include <optional>

#include "UiTestSupport.h"
#include "engine/ui/AspectRatioFitter.h"

using namespace uitest;

namespace {

// With no values given this is a 100 x 100 box in the middle of its parent. On the 1080 x 1920
// canvas its corner is at (540 - 50, 960 - 50) = (490, 910).
struct Layout {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position{}, size{100, 100};
  float scale = 1;
  float rotation = 0;
  void ApplyTo(RectTransform& rt) const {
    rt.SetAnchors(anchorMin, anchorMax);
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    rt.transform().localScale = {scale, scale, 1};
    rt.transform().localRotation = rotation;
  }
};

// Allows a difference of 0.01, since scaling and rotation leave small float errors. The name tells
// which table row failed.
void ExpectRect(const Rect& got, const Rect& want, const char* name) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << name;
  EXPECT_NEAR(got.y, want.y, 0.01f) << name;
  EXPECT_NEAR(got.width, want.width, 0.01f) << name;
  EXPECT_NEAR(got.height, want.height, 0.01f) << name;
}

}  // namespace

// The size is added to the span between the anchors: stretched across 1080 with -40 gives 1040,
// leaving 20 on each side. With anchor and pivot at the top right, the offset of -10 puts the
// right edge at 1070 and the left at 1070 - 100 = 970. A quarter turn swaps the sides, so 200 x
// 100 becomes 100 x 200 about the same centre.
TEST(RectTransform, ResolvesAnchorsPivotsAndSizesToCanvasRectangles) {
  struct Case {
    const char* name;
    Layout child;
    std::optional<Layout> parent;  // between the canvas and the child
    Vec2 reference{1080, 1920};
    Rect expected;
  };
  // clang-format off
  const Case cases[] = {
      {"centred", {}, {}, {1080, 1920}, {490, 910, 100, 100}},
      {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}}, {}, {1080, 1920}, {10, 20, 200, 50}},
      {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}}, {}, {1080, 1920}, {970, 1870, 100, 40}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -40}}, {}, {1080, 1920}, {20, 20, 1040, 1880}},
      {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 200}}, {}, {1080, 1920}, {0, 1720, 1080, 200}},
      {"pivot top-left at the centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {}, {100, 100}}, {}, {1080, 1920},
       {540, 860, 100, 100}},
      {"nested in a parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}},
       Layout{{0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}}, {1080, 1920}, {20, 30, 180, 30}},
      {"parent scaled about its pivot", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}},
       Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200}, 0.5f}, {1080, 1920}, {490, 910, 100, 100}},
      {"scaled itself", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 50}, 2}, {}, {1080, 1920}, {100, 100, 200, 100}},
      {"turned a quarter", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100}, 1, 90}, {}, {1080, 1920},
       {490, 860, 100, 200}},
      {"half-size reference doubles", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 50}}, {}, {540, 960}, {20, 20, 200, 100}},
  };
  // clang-format on
  for (const Case& c : cases) {
    UiWorld ui;
    // Half the canvas size as reference makes one layout unit two canvas units, so the box at (10,
    // 10) lands at (20, 20).
    ui.canvas->referenceResolution = c.reference;
    GameObject* parent = &ui.canvas->gameObject();
    if (c.parent) {
      RectTransform* p = CreateUiObject("parent", parent);
      c.parent->ApplyTo(*p);
      parent = &p->gameObject();
    }
    RectTransform* rt = CreateUiObject("child", parent);
    c.child.ApplyTo(*rt);
    ExpectRect(rt->CanvasRect(), c.expected, c.name);
  }
}

TEST(RectTransform, CanvasPointsMapToLocalSpaceAndBack) {
  UiWorld ui;
  RectTransform* rt = ui.Box("box", {100, 200, 300, 100});
  // Moving the pivot to the middle keeps the pivot point in place and shifts the rectangle around
  // it.
  rt->pivot = {0.5f, 0.5f};
  rt->transform().localScale = {2, 2, 1};
  const RectPlacement p = rt->Placement();
  // The pivot sits at (100, 200) and the rectangle doubled about it: x -200..400, y 100..300.
  EXPECT_TRUE(p.Contains({399, 250}));
  EXPECT_FALSE(p.Contains({401, 250}));
  EXPECT_FALSE(p.Contains({0, 99}));
  // Local points are measured from the pivot with the scale taken out: (350 - 100) / 2 = 125 and
  // (300 - 200) / 2 = 50.
  const Vec2 local = rt->CanvasToLocal({350, 300});
  EXPECT_NEAR(local.x, 125, 1e-3f);
  EXPECT_NEAR(local.y, 50, 1e-3f);
}

TEST(RectTransform, AspectRatioFitterKeepsTheRatio) {
  struct Case {
    AspectMode mode;
    Rect expected;  // a 300 x 100 box at the origin of a 1000 x 500 parent, ratio 1
  };
  // The first two modes keep one side and change the other. Fitting takes the largest square
  // inside 1000 x 500, centred at x (1000 - 500) / 2 = 250. Enveloping takes the smallest square
  // that covers it, so 500 stick out in height, half of it below.
  const Case cases[] = {
      {AspectMode::WidthControlsHeight, {0, 0, 300, 300}},
      {AspectMode::HeightControlsWidth, {0, 0, 100, 100}},
      {AspectMode::FitInParent, {250, 0, 500, 500}},
      {AspectMode::EnvelopeParent, {0, -250, 1000, 1000}},
  };
  for (const Case& c : cases) {
    UiWorld ui;
    RectTransform* parent = ui.Box("parent", {0, 0, 1000, 500});
    RectTransform* rt = ui.Box("picture", {0, 0, 300, 100}, &parent->gameObject());
    AspectRatioFitter* fitter = rt->gameObject().AddComponent<AspectRatioFitter>();
    fitter->aspectMode = c.mode;
    // The frame gives the fitter its chance to resize the box before it is measured.
    ui.app.RunFrames(1);
    ExpectRect(rt->CanvasRect(), c.expected, "fitter");
  }
}
