/*
 * Plays rewarded adverts through the services manager and the desktop advert service, and checks
 * the callbacks, toasts and analytics events that follow. A request checks the network first, then
 * whether an advert is loaded, and only then shows one. The advert's end decides between the
 * completed and the skipped callback.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "game/data/DataManager.h"
#include "game/services/ads/DesktopRewardedAds.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/ads/NetworkReachability.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;
using Services::DesktopRewardedAds;
using Services::MobileServicesManager;
using Services::NetworkReachability;

namespace {

struct AdsWorld : ScreenWorld {
  GamePlay::DataManager* data = engine::CreateGameObject("DataManager")->AddComponent<GamePlay::DataManager>();
  MobileServicesManager* ads = engine::CreateGameObject("Services")->AddComponent<MobileServicesManager>();
  // Members are initialised in the order they are declared, so ads has to stay above this line.
  // The cast is unchecked and relies on the manager having created the desktop service.
  DesktopRewardedAds& desktop = static_cast<DesktopRewardedAds&>(ads->Ads());
  int completed = 0, skipped = 0;

  AdsWorld() {
    // The shared settings outlive a test, so they are reset here and again in the destructor;
    // otherwise a simulated offline would reach later tests.
    NetworkReachability::Shared().settings = {};
    // Short times that the tests step just past: 0.6 seconds for a load and 2.1 for a whole
    // advert. They are set before the first frame, when the first load starts.
    desktop.loadSeconds = 0.5f;
    desktop.advertSeconds = 2;
    app.RunFrames(1);  // the manager asks for its first advert
  }
  ~AdsWorld() { NetworkReachability::Shared().settings = {}; }

  void Request(const char* from) {
    events.clear();
    ads->ShowRewardAds(
        from, [this] { ++completed; }, [this] { ++skipped; });
  }
  std::string Warning() const { return ToastText(UI::MessageType::ERROR); }
  static std::string Term(const char* key) { return engine::Localization::Shared().Get(key); }
};

}  // namespace

TEST(RewardedAds, WatchingToTheEndCompletesClosingEarlySkips) {
  struct Case {
    const char* name;
    bool watchToTheEnd;
    int completed, skipped;
    std::string warning;
    std::vector<std::string> eventsAfterShow;
  };
  // Watching to the end sends the success event and then a load for the next advert with no
  // caller's name. Closing early sends just the failure.
  const Case cases[] = {
      {"watched", true, 1, 0, "", {"ad_videoreward_success|from=revive", "ad_videoreward_load|from="}},
      {"closed early", false, 0, 1, AdsWorld::Term("WARNING_REWARD_ADS_CANCELED"), {"ad_videoreward_fail|from=revive"}},
  };
  for (const Case& c : cases) {
    AdsWorld w;
    w.app.RunSeconds(0.6);
    ASSERT_TRUE(w.desktop.IsRewardedAdReady()) << c.name;
    w.Request("revive");
    ASSERT_NE(w.desktop.Showing(), nullptr) << c.name;
    EXPECT_EQ(w.events, (std::vector<std::string>{"ad_videoreward_1", "ad_videoreward|from=revive",
                                                  "ad_videoreward_show_1", "ad_videoreward_show|from=revive"}))
        << c.name;
    w.events.clear();

    // With game time stopped, the advert can finish in 2.1 seconds only if it counts unscaled
    // time.
    engine::Time::SetTimeScale(0);  // adverts play over a paused battle
    if (c.watchToTheEnd)
      w.app.RunSeconds(2.1);
    else
      w.TapOn(w.desktop.Showing()->_btnClose->gameObject());
    w.app.RunFrames(2);
    EXPECT_EQ(w.completed, c.completed) << c.name;
    EXPECT_EQ(w.skipped, c.skipped) << c.name;
    EXPECT_EQ(w.Warning(), c.warning) << c.name;
    EXPECT_EQ(w.events, c.eventsAfterShow) << c.name;
    EXPECT_EQ(w.desktop.Showing(), nullptr) << c.name;
    // The request must leave neither the caller's name nor its callback behind, or a later advert
    // could reward the wrong caller.
    EXPECT_TRUE(w.ads->_curRewardCallFrom.empty()) << c.name;
    EXPECT_FALSE(w.ads->_onRewardCompletedAction) << c.name;
  }
}

TEST(RewardedAds, OfflineShowsTheNoInternetToastAndRunsNothing) {
  AdsWorld w;
  w.app.RunSeconds(0.6);
  // Goes offline after the advert has loaded, so a ready advert alone is not enough to show it.
  NetworkReachability::Shared().settings.simulateOffline = true;
  w.Request("luckyspin");
  EXPECT_EQ(w.Warning(), AdsWorld::Term("WARNING_NO_INTERNET"));
  EXPECT_EQ(w.events, (std::vector<std::string>{"ad_videoreward_1", "ad_videoreward|from=luckyspin",
                                                "ad_videoreward_notinternet|from=luckyspin"}));
  EXPECT_TRUE(w.ads->_curRewardCallFrom.empty());
  EXPECT_TRUE(w.log.Contains("Network error. Check internet connection!"));
  // Longer than a whole advert, so a callback that came late would be counted.
  w.app.RunSeconds(2.5);
  EXPECT_EQ(w.completed + w.skipped, 0);
  EXPECT_EQ(w.desktop.Showing(), nullptr);
}

TEST(RewardedAds, NoAdvertReadyAsksForOneAndTheNextTapShowsIt) {
  AdsWorld w;
  w.Request("shopfreecoin");  // the first advert is still loading
  EXPECT_EQ(w.Warning(), AdsWorld::Term("WARNING_REWARD_ADS_FAIL"));
  EXPECT_EQ(w.events, (std::vector<std::string>{"ad_videoreward_1", "ad_videoreward|from=shopfreecoin",
                                                "ad_videoreward_notavailable|from=shopfreecoin",
                                                "ad_videoreward_load|from=shopfreecoin"}));
  EXPECT_EQ(w.desktop.Showing(), nullptr);

  w.app.RunSeconds(0.6);
  w.Request("shopfreecoin");
  EXPECT_NE(w.desktop.Showing(), nullptr);
  w.app.RunSeconds(2.1);
  // Two requests but one reward: the first, which found no advert, must not have its callback run
  // later.
  EXPECT_EQ(w.completed, 1);
}
