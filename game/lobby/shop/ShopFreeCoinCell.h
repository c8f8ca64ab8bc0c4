#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Clock.h"
#include "game/data/tables/ShopData.h"
#include "game/ui/controls/ButtonVariants.h"

namespace Tavrin::UI::Lobby {

/// The free coin pack: its coins after a rewarded advert, then a countdown
/// until the next one. While it is ready its button carries a badge of 1.
class ShopFreeCoinCell : public engine::Component {
 public:
  static constexpr const char* ADVERT_PLACEMENT = "shopfreecoin";

  engine::Ref<engine::ui::Label> _txtName, _txtValue, _txtTimer;
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<ButtonPriceLabel> _btnFreeAds;
  engine::Ref<ButtonPriceLabel> _btnDebug1H;  // debug builds only
  const Data::ShopItem* _itemData = nullptr;
  bool _isInited = false;
  const Data::Price* _price = nullptr;
  const Data::RewardItem* _reward = nullptr;
  engine::Clock::TimePoint _nextAdsDateTime{};
  float _resetHour = 0;
  bool _showCoolDown = false;

  void UpdateUI();
  void OnBtnAdsClicked();
  void OnRewardedAdCompleted();
  /// Moves the saved advert time back by `hour` hours (debug builds).
  void OnRemoveTime(int hour);

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool IsValid() const;
  void ShowReady();
};

}  // namespace Tavrin::UI::Lobby
