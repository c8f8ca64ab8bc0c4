/*
 * Takes a screen's request for a rewarded advert through to its callback. ShowRewardAds checks the
 * network and the advert, stores the caller's two callbacks and shows the advert; the service's
 * completed or skipped event later picks up the matching one. There is one set of callbacks and
 * one placement name, so one request is followed at a time. The event listeners are attached while
 * the component is enabled.
 */
#include "game/services/ads/MobileServicesManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/services/ads/DesktopRewardedAds.h"
#include "game/services/ads/NetworkReachability.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/UIManager.h"

namespace Tavrin::Services {
namespace {

void WarningToast(std::string_view termKey) {
  UI::UIManager::Instance()->ShowLocalizationMessage(UI::MessageType::ERROR, termKey);
}

}  // namespace

// Creates the desktop service on first use, so callers never get a null service, even after SetAds
// was given an empty pointer.
IRewardedAds& MobileServicesManager::Ads() {
  if (!ads_) ads_ = std::make_unique<DesktopRewardedAds>();
  return *ads_;
}

void MobileServicesManager::SetAds(std::unique_ptr<IRewardedAds> ads) {
  // Must come before the swap: the listener ids belong to the old service and mean nothing to the
  // new one.
  Unsubscribe();
  ads_ = std::move(ads);
  if (IsActiveAndEnabled()) Subscribe();
  if (!Ads().IsInitialized()) Ads().Initialize();
}

void MobileServicesManager::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  if (!Ads().IsInitialized()) Ads().Initialize();
  GameServices().Initialize(false);  // may sign the player in silently
}

void MobileServicesManager::Start() { Ads().LoadRewardedAd(); }

void MobileServicesManager::OnEnable() { Subscribe(); }

void MobileServicesManager::OnDisable() { Unsubscribe(); }

void MobileServicesManager::OnDestroy() { Unsubscribe(); }

// A non-zero completedListener_ stands for both advert listeners being attached, so a second call
// adds none twice. Unsubscribe sets it back to 0, which lets OnDisable and OnDestroy both call it.
void MobileServicesManager::Subscribe() {
  SubscribeLogin();
  if (completedListener_ != 0) return;
  engine::Ref<MobileServicesManager> self(this);
  completedListener_ = Ads().rewardedAdCompleted.AddListener([self](const AdInfo& info) {
    if (MobileServicesManager* m = self.Get()) m->OnRewardedAdCompleted(info);
  });
  skippedListener_ = Ads().rewardedAdSkipped.AddListener([self](const AdInfo& info) {
    if (MobileServicesManager* m = self.Get()) m->OnRewardedAdSkipped(info);
  });
}

void MobileServicesManager::Unsubscribe() {
  UnsubscribeLogin();
  if (completedListener_ == 0 || !ads_) return;
  ads_->rewardedAdCompleted.RemoveListener(completedListener_);
  ads_->rewardedAdSkipped.RemoveListener(skippedListener_);
  completedListener_ = skippedListener_ = 0;
}

// When the network is down or no advert is ready, neither callback is stored or run; the player
// gets a toast instead.
void MobileServicesManager::ShowRewardAds(std::string from, std::function<void()> completedAction,
                                          std::function<void()> skippedAction) {
  _curRewardCallFrom = std::move(from);
  AnalyticsManager::LogAdsReward(AdsEventType::AD_REWARD_CALL, _curRewardCallFrom);
  if (!NetworkReachability::Shared().IsReachable()) {
    WarningToast("WARNING_NO_INTERNET");
    engine::Log::Info("Network error. Check internet connection!");
    AnalyticsManager::LogAdsReward(AdsEventType::AD_REWARD_NO_INTERNET, _curRewardCallFrom);
    _curRewardCallFrom.clear();
    return;
  }
  IRewardedAds& ads = Ads();
  if (ads.IsRewardedAdReady()) {
    AnalyticsManager::LogAdsReward(AdsEventType::AD_REWARD_SHOW, _curRewardCallFrom);
    // Stored before the advert is shown, so that a service reporting from inside ShowRewardedAd
    // already finds them.
    _onRewardCompletedAction = std::move(completedAction);
    _onRewardSkippedAction = std::move(skippedAction);
    ads.ShowRewardedAd();
    return;
  }
  AnalyticsManager::LogAdsReward(AdsEventType::AD_REWARD_NOT_AVAILABLE, _curRewardCallFrom);
  ads.LoadRewardedAd();
  AnalyticsManager::LogAdsReward(AdsEventType::AD_REWARD_LOADED, _curRewardCallFrom);
  WarningToast("WARNING_REWARD_ADS_FAIL");
}

void MobileServicesManager::ClearRewardActions() {
  _onRewardCompletedAction = nullptr;
  _onRewardSkippedAction = nullptr;
}

void MobileServicesManager::OnRewardedAdCompleted(const AdInfo&) {
  // Taken out and cleared before the call, so that callbacks stored by a new request made inside
  // it are not wiped afterwards.
  std::function<void()> completed = std::move(_onRewardCompletedAction);
  ClearRewardActions();
  if (completed) completed();
  AnalyticsManager::LogAdsReward(AdsEventType::AD_REWARD_SUCCESS, _curRewardCallFrom);
  _curRewardCallFrom.clear();
  // The advert just shown is used up; asking now gives the next one time to load.
  Ads().LoadRewardedAd();
  AnalyticsManager::LogAdsReward(AdsEventType::AD_REWARD_LOADED, _curRewardCallFrom);
}

void MobileServicesManager::OnRewardedAdSkipped(const AdInfo&) {
  std::function<void()> skipped = std::move(_onRewardSkippedAction);
  if (skipped) skipped();
  WarningToast("WARNING_REWARD_ADS_CANCELED");
  // Also drops the completion callback unrun, so a skipped advert gives no reward.
  ClearRewardActions();
  AnalyticsManager::LogAdsReward(AdsEventType::AD_REWARD_FAIL, _curRewardCallFrom);
  _curRewardCallFrom.clear();
}

}  // namespace Tavrin::Services
