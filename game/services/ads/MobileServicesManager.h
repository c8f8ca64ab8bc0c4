#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/common/SingleInstance.h"
#include "game/services/ads/RewardedAds.h"

namespace Tavrin::Services {

/// The one way screens get rewarded adverts: it checks the network and the
/// advert's readiness, shows the advert, runs the caller's callback on
/// completion, shows a toast on every failure and reports every stage to
/// analytics. A failed or skipped advert grants nothing.
class MobileServicesManager : public engine::Component,
                              public Game::SingleInstance<MobileServicesManager, Game::Creation::ON_DEMAND> {
 public:
  std::function<void()> _onRewardCompletedAction;
  std::function<void()> _onRewardSkippedAction;
  std::string _curRewardCallFrom;  // the placement of the current request

  /// Asks for an advert for placement `from` ("revive", "doublereward", ...).
  /// Either callback may be empty.
  void ShowRewardAds(std::string from, std::function<void()> completedAction, std::function<void()> skippedAction);
  void ClearRewardActions();

  /// The advert service (the desktop one unless SetAds gave another).
  IRewardedAds& Ads();
  void SetAds(std::unique_ptr<IRewardedAds> ads);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnRewardedAdCompleted(const AdInfo& info);
  void OnRewardedAdSkipped(const AdInfo& info);
  void Subscribe();
  void Unsubscribe();

  std::unique_ptr<IRewardedAds> ads_;
  int completedListener_ = 0;
  int skippedListener_ = 0;
};

}  // namespace Tavrin::Services
