/*
 * Turns a stage of a rewarded advert into its event name and sends it to the client that
 * Analytics::Current() returns. LogAdsReward resolves the name first, then for a call or a show
 * raises a counter in the player's record and sends a numbered event, and last sends the plain
 * event with the placement.
 */
#include "game/services/analytics/AdsAnalytics.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "game/data/DataManager.h"
#include "game/services/analytics/Analytics.h"

namespace Tavrin::Services {

std::string_view AdsEventName(AdsEventType type) {
  switch (type) {
    case AdsEventType::AD_REWARD_CALL: return "ad_videoreward";
    case AdsEventType::AD_REWARD_CLICKED: return "ad_videoreward_click";
    case AdsEventType::AD_REWARD_FAIL: return "ad_videoreward_fail";
    case AdsEventType::AD_REWARD_LOADED: return "ad_videoreward_load";
    case AdsEventType::AD_REWARD_NOT_AVAILABLE: return "ad_videoreward_notavailable";
    case AdsEventType::AD_REWARD_NO_INTERNET: return "ad_videoreward_notinternet";
    case AdsEventType::AD_REWARD_OFFER: return "ad_videoreward_offer";
    case AdsEventType::AD_REWARD_SHOW: return "ad_videoreward_show";
    case AdsEventType::AD_REWARD_SUCCESS: return "ad_videoreward_success";
  }
  // Reached only by a value outside the enumerators, since each listed stage returns above.
  throw std::out_of_range("type");
}

void LogAdsReward(AdsEventType type, std::string_view from) {
  const std::string_view name = AdsEventName(type);
  IAnalytics& analytics = Analytics::Current();
  // The counters live in the player's analytics record; without the data layer there is nothing to count.
  if (GamePlay::DataManager* data = GamePlay::DataManager::Current()) {
    Data::UserAnalyticData& record = data->userAnalyticData;
    if (type == AdsEventType::AD_REWARD_CALL) {
      record.AddRewardVideoCalled();
      analytics.LogEvent(fmt::format("{0}_{1}", name, record.rewardVideoCalled), {});
    } else if (type == AdsEventType::AD_REWARD_SHOW) {
      // Counted before the name is built, so the number includes this advert: a count of 1 becomes
      // 2 and gives "ad_videoreward_show_2".
      record.AddRewardVideoShowed();
      analytics.LogEvent(fmt::format("{0}_{1}", name, record.rewardVideoShowed), {});
    }
  }
  analytics.LogEvent(name, {{"from", std::string(from)}});
}

}  // namespace Tavrin::Services
