#pragma once
#include "engine/core/Object.h"
#include "game/services/ads/AdvertScreen.h"
#include "game/services/ads/RewardedAds.h"

namespace Tavrin::Services {

/// Rewarded adverts on the desktop: a load makes an advert ready a moment
/// later, and showing it puts our own full-screen advert over the game, with a
/// countdown and a close button. Watching to the end completes; closing early
/// skips. All on real time, so it plays over a paused battle.
class DesktopRewardedAds : public IRewardedAds {
 public:
  static constexpr const char* NETWORK = "desktop";
  static constexpr const char* PLACEMENT = "rewardedVideo";

  float loadSeconds = 1.0f;    // from a load request until the advert is ready
  float advertSeconds = 5.0f;  // how long the advert runs

  ~DesktopRewardedAds() override;

  bool IsInitialized() const override { return initialized_; }
  void Initialize() override { initialized_ = true; }
  void LoadRewardedAd() override;
  bool IsRewardedAdReady() const override;
  void ShowRewardedAd() override;

  /// The advert on screen, or nullptr.
  AdvertScreen* Showing() const { return screen_.Get(); }

 private:
  bool initialized_ = false;
  bool loading_ = false;
  double readyAt_ = 0;  // real time
  engine::Ref<AdvertScreen> screen_;
};

}  // namespace Tavrin::Services
