#pragma once
#include <cstdint>
#include <string_view>

namespace Tavrin::Services {

/// The stages of a rewarded-advert request reported to analytics.
enum class AdsEventType : std::int32_t {
  AD_REWARD_CALL = 0,
  AD_REWARD_CLICKED = 1,
  AD_REWARD_FAIL = 2,
  AD_REWARD_LOADED = 3,
  AD_REWARD_NOT_AVAILABLE = 4,
  AD_REWARD_NO_INTERNET = 5,
  AD_REWARD_OFFER = 6,
  AD_REWARD_SHOW = 7,
  AD_REWARD_SUCCESS = 8,
};

/// The event name of a stage ("ad_videoreward_show"); throws std::out_of_range outside the list.
std::string_view AdsEventName(AdsEventType type);

/// Reports one stage with "from" (the placement that asked). A request and a
/// shown advert also bump the player's analytics counters (saved) and send a
/// counted event first: "ad_videoreward_3", "ad_videoreward_show_2".
void LogAdsReward(AdsEventType type, std::string_view from);

}  // namespace Tavrin::Services
