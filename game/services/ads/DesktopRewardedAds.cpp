#include "game/services/ads/DesktopRewardedAds.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/services/ads/AdvertScreen.h"

namespace Tavrin::Services {

// An advert still on screen reports to nobody once its service is gone.
DesktopRewardedAds::~DesktopRewardedAds() {
  if (AdvertScreen* screen = screen_.Get()) screen->Detach();
}

void DesktopRewardedAds::LoadRewardedAd() {
  if (loading_ || screen_) return;  // one advert at a time
  loading_ = true;
  readyAt_ = engine::Time::RealTime() + loadSeconds;
}

bool DesktopRewardedAds::IsRewardedAdReady() const {
  return initialized_ && loading_ && !screen_ && engine::Time::RealTime() >= readyAt_;
}

void DesktopRewardedAds::ShowRewardedAd() {
  if (!IsRewardedAdReady()) {
    engine::Log::Warning("Rewarded advert: none is ready to show");
    return;
  }
  loading_ = false;  // the advert is used up; the next one needs a new load
  const AdInfo info{NETWORK, PLACEMENT};
  screen_ = AdvertScreen::Create(advertSeconds, [this, info](bool watched) {
    screen_.Reset();
    if (watched)
      rewardedAdCompleted.Invoke(info);
    else
      rewardedAdSkipped.Invoke(info);
  });
}

}  // namespace Tavrin::Services
