#pragma once
#include <string>

#include "engine/ui/UiEvent.h"

namespace Tavrin::Services {

/// Which advert an event is about.
struct AdInfo {
  std::string adNetwork;
  std::string placement;
};

/// The mobile-services facade as far as rewarded adverts go: initialise, load
/// an advert, ask whether one is ready, show it. The end of a shown advert is
/// reported on the main thread as completed (watched to the end) or skipped.
class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdReady() const = 0;
  /// Shows the ready advert; without one nothing happens (logged).
  virtual void ShowRewardedAd() = 0;

  engine::ui::UiEvent<const AdInfo&> rewardedAdCompleted;
  engine::ui::UiEvent<const AdInfo&> rewardedAdSkipped;
};

}  // namespace Tavrin::Services
