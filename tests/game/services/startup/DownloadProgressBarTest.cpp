#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/ui/RectTransform.h"
#include "game/services/startup/DownloadProgress.h"
#include "game/services/startup/DownloadProgressBar.h"

using Tavrin::Content::DownloadProgress;
using Tavrin::Services::DownloadProgressBar;

TEST(DownloadProgressBar, SaysTheBytesInTheTotalsUnit) {
  struct Case {
    std::uint64_t received, total;
    std::string text;
  };
  for (const Case& c : {Case{0, 118'336, "0 KB of 116 KB"}, Case{54'000, 118'336, "53 KB of 116 KB"},
                        Case{118'336, 118'336, "116 KB of 116 KB"}, Case{1'300'000, 3'565'158, "1.2 MB of 3.4 MB"}})
    EXPECT_EQ(DownloadProgressBar::BytesText(c.received, c.total), c.text);
}

TEST(DownloadProgressBar, ShowsOnlyWhileAReleaseDownloads) {
  engine::HeadlessApp app;
  engine::GameObject* root = engine::CreateGameObject("Splash");
  engine::GameObject* panel = engine::CreateGameObject("Bar");
  auto* fill = panel->AddComponent<engine::ui::Image>();
  fill->fillAmount = 0.5f;
  panel->SetActive(false);
  auto* bar = root->AddComponent<DownloadProgressBar>();
  bar->_bar = panel;
  bar->_imgFill = fill;

  app.RunFrames(1);
  EXPECT_FALSE(panel->activeSelf());
  DownloadProgress::Shared().Begin(4096);
  app.RunFrames(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(fill->fillAmount, 0);
  DownloadProgress::Shared().End();
  app.RunFrames(1);
  EXPECT_FALSE(panel->activeSelf());
}
