/*
 * Swipes and steers a three-page PagingView and checks which page it settles on, what it reports
 * and where the content stops. PagesWorld builds the pages and records page changes and button
 * clicks. Tests drag or call GoToPage, let the slide finish with Settle, then compare the results.
 * Page n is at rest when the content's x is -1080 * n.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PagingView.h"

using namespace uitest;

namespace {

// Three full-width pages over the whole screen, each with a button in its middle.
struct PagesWorld : UiWorld {
  static constexpr float kPage = 1080;
  RectTransform* viewport = Panel("viewport", {0, 0, kPage, 1920});
  RectTransform* content = Box("content", {0, 0, kPage * 3, 1920}, &viewport->gameObject());
  PagingView* pager = viewport->gameObject().AddComponent<PagingView>();
  std::vector<int> reported;
  int clicks = 0;

  PagesWorld() {
    pager->content = content;
    for (int i = 0; i < 3; ++i) {
      RectTransform* page = Box("page", {kPage * static_cast<float>(i), 0, kPage, 1920}, &content->gameObject());
      Panel("play", {340, 860, 400, 200}, &page->gameObject())
          ->gameObject()
          .AddComponent<Button>()
          ->onClick.AddListener([this] { ++clicks; });
    }
    pager->onPageChanged.AddListener([this](int page) { reported.push_back(page); });
    app.RunFrames(1);
  }
  // One second at 60 frames per second, so checks made after it see the pager at rest.
  void Settle() { app.RunFrames(60); }
  float X() const { return content->anchoredPosition.x; }
};

}  // namespace

TEST(PagingView, SnapsToTheNearestPageOrTheNextAfterAQuickSwipe) {
  struct Case {
    const char* name;
    int startPage;
    float share;  // of a page the finger moves, to the left for the next page
    int frames;   // the move takes this many frames at 60 per second
    int hold;     // frames the finger rests before letting go
    int page;
    std::vector<int> reported;
  };
  const Case cases[] = {
      {"slow drag to 40% stays", 0, 0.4f, 60, 20, 0, {}},
      {"slow drag to 60% goes on", 0, 0.6f, 60, 20, 1, {1}},
      {"quick short swipe goes on", 0, 0.15f, 4, 0, 1, {1}},
      {"quick swipe back", 1, -0.15f, 4, 0, 0, {0}},
      {"swipe past the last page springs back", 2, 0.3f, 4, 0, 2, {}},
      {"slow drag back past the first page springs back", 0, -0.5f, 60, 20, 0, {}},
  };
  for (const Case& c : cases) {
    PagesWorld ui;
    ui.pager->GoToPage(c.startPage, false);
    // Going to a start page other than the first is itself reported, so the list is cleared to
    // leave only what the swipe causes.
    ui.reported.clear();
    const Vec2 from{900, 400};
    // A positive share moves the finger left: 0.4 is 432 units, from x 900 to 468. At y 400 the
    // drag starts below the page's button.
    ui.Drag(from, from - Vec2{PagesWorld::kPage * c.share, 0}, c.frames, c.hold);
    ui.Settle();
    EXPECT_EQ(ui.pager->CurrentPage(), c.page) << c.name;
    EXPECT_EQ(ui.reported, c.reported) << c.name;
    EXPECT_FLOAT_EQ(ui.X(), -PagesWorld::kPage * static_cast<float>(c.page)) << c.name;
    EXPECT_FALSE(ui.pager->IsSnapping()) << c.name;
  }
}

TEST(PagingView, DraggingAcrossAPageButtonDoesNotClickIt) {
  PagesWorld ui;
  ui.Drag({540, 960}, {140, 960}, 10);
  EXPECT_EQ(ui.clicks, 0);
  // Each page has its button in the same place, so once the slide is over the tap finds one
  // whichever page was chosen.
  ui.Settle();
  ui.app.Tap({540, 960});
  EXPECT_EQ(ui.clicks, 1);
}

TEST(PagingView, GoToPageSlidesOrJumpsAndClampsBadPages) {
  PagesWorld ui;
  ui.pager->GoToPage(2, true);
  // The page change is reported at the call, before the slide has moved anything.
  EXPECT_EQ(ui.reported, (std::vector<int>{2}));
  ui.app.RunFrames(3);
  EXPECT_LT(ui.X(), 0);
  EXPECT_GT(ui.X(), -2 * PagesWorld::kPage);
  ui.Settle();
  EXPECT_FLOAT_EQ(ui.X(), -2 * PagesWorld::kPage);

  LogCapture log;
  // Page 7 is clamped to 2, which is already current, so only the warning follows. Page -1 becomes
  // 0, a real change, and with false the content is there without running a frame.
  ui.pager->GoToPage(7, false);
  EXPECT_EQ(ui.pager->CurrentPage(), 2);
  EXPECT_TRUE(log.Contains("page 7 is out of 0..2"));
  ui.pager->GoToPage(-1, false);
  EXPECT_FLOAT_EQ(ui.X(), 0);
  EXPECT_EQ(ui.reported, (std::vector<int>{2, 0}));
}
