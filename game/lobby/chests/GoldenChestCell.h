#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Clock.h"
#include "game/data/tables/ShopData.h"
#include "game/lobby/chests/ChestOpening.h"
#include "game/ui/controls/ButtonVariants.h"

namespace Tavrin::UI::Lobby {

/// One chest offer of the shop: its picture, name and description, and up
/// to three ways to open it: free after a rewarded advert (then a countdown
/// until it is free again), with a key of the chest's kind, or for gems.
/// The entry's prices decide which buttons show, walked in their order: a
/// held key shows the key button and ends the walk, a gem price shows the
/// gem button, a ready advert shows only the free button and ends the walk.
class GoldenChestCell : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> _txtName, _txtDescription, _txtTimer;
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<ButtonPriceLabel> _btnFree, _btnKey, _btnGem;
  engine::Ref<ButtonPriceLabel> _btnDebug1H, _btnDebug5H;  // debug builds only
  const Data::ShopItem* _itemData = nullptr;
  bool _isInited = false;
  engine::Clock::TimePoint _nextAdsDateTime{};
  bool _showCoolDown = false;

  void UpdateUI();
  /// The free opening is ready: only the free button shows.
  void ShowFreeAds();
  void HideAllButtons();
  void OnBtnAdsClicked();
  void OnBtnKeyClicked();
  void OnBtnGemClicked();
  /// Moves the saved free-opening time back by `hour` hours (debug builds).
  void OnRemoveTime(int hour);

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  /// The entry's advert price, or nullptr.
  const Data::Price* AdvertPrice() const;
  /// False when the first reward is an epic key: such an offer sells keys, not a chest.
  bool SellsChest() const;
  void OpenWith(const ChestPayment& payment);
};

}  // namespace Tavrin::UI::Lobby
