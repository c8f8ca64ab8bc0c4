#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "tests/support/TempFolder.h"

using namespace Tavrin::Services;

TEST(LocalEventLog, AppendsOneJsonLinePerEventWithItsParameters) {
  testsupport::TempFolder folder;
  LocalEventLog log(folder / "logs/analytics.log");  // the folder is made on first use
  log.LogEvent("ad_videoreward", {{"from", std::string("revive")}});
  log.LogEvent("level_1_3_start", {{"userlevel", std::int64_t{4}}});

  std::ifstream in(log.file());
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "ad_videoreward");
  EXPECT_EQ(lines[0]["params"]["from"], "revive");
  EXPECT_EQ(lines[1]["params"]["userlevel"], 4);
  EXPECT_TRUE(lines[1]["time"].is_string());
}

TEST(AdsAnalytics, EveryStageHasItsEventNameAndOthersAreRejected) {
  EXPECT_EQ(AnalyticsManager::AdsEventName(AdsEventType::AD_REWARD_CALL), "ad_videoreward");
  EXPECT_EQ(AnalyticsManager::AdsEventName(AdsEventType::AD_REWARD_NO_INTERNET), "ad_videoreward_notinternet");
  EXPECT_EQ(AnalyticsManager::AdsEventName(AdsEventType::AD_REWARD_SUCCESS), "ad_videoreward_success");
  EXPECT_THROW(AnalyticsManager::AdsEventName(static_cast<AdsEventType>(9)), std::out_of_range);
}
