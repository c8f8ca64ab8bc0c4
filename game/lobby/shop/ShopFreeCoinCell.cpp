/*
 * Gives coins for a watched rewarded advert and holds the next one back until a waiting time has
 * passed. UpdateUI checks the entry, fills the labels and reads the saved cooldown, which leaves
 * the cell either ready or counting down. While it counts, Update refreshes the timer and switches
 * to ready at the end. A finished advert claims the coins and runs UpdateUI again, so the state
 * comes from the saved record and not from what the cell showed before.
 */
#include "game/lobby/shop/ShopFreeCoinCell.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/storage/SaveStore.h"
#include "game/data/DataManager.h"
#include "game/lobby/chests/AdvertCooldown.h"
#include "game/lobby/shop/ShopPurchase.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI::Lobby {

using Data::PriceType;

void ShopFreeCoinCell::Start() {
  if (ButtonPriceLabel* button = _btnFreeAds.Get()) button->onClick.AddListener([this] { OnBtnAdsClicked(); });
#ifdef NDEBUG
  if (ButtonPriceLabel* debug = _btnDebug1H.Get()) debug->gameObject().SetActive(false);
#else
  if (ButtonPriceLabel* debug = _btnDebug1H.Get()) debug->onClick.AddListener([this] { OnRemoveTime(1); });
#endif
  // OnEnable skips its refresh until this is set, so the first one happens here, after the
  // listeners are in place. Later enables read the cooldown again.
  _isInited = true;
  UpdateUI();
}

void ShopFreeCoinCell::OnEnable() {
  if (_isInited) UpdateUI();
}

// The order matters: the null check comes before the lists, and each list is checked for being
// empty before `front()`. Only the first reward and first price count, so an advert price in
// second place does not qualify.
bool ShopFreeCoinCell::IsValid() const {
  return _itemData && !_itemData->rewards.empty() && _itemData->rewards.front().type == Data::RewardType::COIN &&
         !_itemData->prices.empty() && _itemData->prices.front().type == PriceType::REWARD_ADS;
}

void ShopFreeCoinCell::UpdateUI() {
  if (!IsValid()) {
    gameObject().SetActive(false);
    return;
  }
  // Both point into the entry's own lists, so they hold only as long as `_itemData` and its lists
  // stay unchanged.
  _reward = &_itemData->rewards.front();
  _price = &_itemData->prices.front();
  if (engine::ui::Label* name = _txtName.Get()) name->text = engine::Localization::Shared().Get(_itemData->itemName);
  if (engine::ui::Label* value = _txtValue.Get()) value->text = fmt::format("{0}", _reward->value);
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->sprite = _itemData->icon;

  const AdvertCooldown cooldown =
      AdvertCooldown::Read(engine::SaveStore::Shared(), _itemData->GetSaveKey(), _price->hourToReset);
  if (cooldown.IsReady(engine::Clock::Now())) {
    ShowReady();
    return;
  }
  if (ButtonPriceLabel* button = _btnFreeAds.Get()) {
    button->interactable = false;
    button->SetBadge(false, 0);
  }
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->gameObject().SetActive(true);
  _resetHour = _price->hourToReset;
  // The time and the flag must both be set before the Update call below, which returns at once
  // while the flag is false.
  _nextAdsDateTime = cooldown.NextFree();
  _showCoolDown = true;
  Update();  // the countdown reads right from the first frame
}

// Reached from UpdateUI and from Update when the time runs out. Clearing the flag stops the
// countdown; the saved record is not touched.
void ShopFreeCoinCell::ShowReady() {
  _showCoolDown = false;
  if (ButtonPriceLabel* button = _btnFreeAds.Get()) {
    button->interactable = true;
    button->SetBadge(true, 1);
  }
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->gameObject().SetActive(false);
}

void ShopFreeCoinCell::Update() {
  if (!_showCoolDown) return;
  // The cast drops the fraction: 1.9 seconds left reads as 1, and 0.9 reads as 0, which makes the
  // cell ready.
  const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(_nextAdsDateTime - engine::Clock::Now());
  if (remaining.count() <= 0) {
    ShowReady();
    return;
  }
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->text = CoinCountdownText(remaining);
}

void ShopFreeCoinCell::OnBtnAdsClicked() {
  if (!IsValid()) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_PRODUCT_NOT_AVAILABLE");
    gameObject().SetActive(false);
    return;
  }
  // The advert ends later, when the cell may be gone, so the callback holds a Ref and does nothing
  // if it comes back null.
  engine::Ref<ShopFreeCoinCell> self = this;
  Services::MobileServicesManager::Instance()->ShowRewardAds(
      ADVERT_PLACEMENT,
      [self] {
        if (ShopFreeCoinCell* cell = self.Get()) cell->OnRewardedAdCompleted();
      },
      nullptr);
}

void ShopFreeCoinCell::OnRewardedAdCompleted() {
  GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  if (!dm || !IsValid()) return;
  const std::int32_t coins = _itemData->rewards.front().value;
  // The claim comes before UpdateUI, which reads the claim time stored under this key. The popup
  // afterwards only informs; the coins are already added.
  ClaimFreeCoins(*dm, _itemData->GetSaveKey(), coins);
  UpdateUI();
  const engine::Localization& terms = engine::Localization::Shared();
  UIManager::Instance()->ShowConfirmPopup(
      fmt::format("{0}x{1}", terms.Get("NOTICE_YOU_WILL_GET_GOLD"), coins), terms.Get("OK"), "",
      [] { UIManager::Instance()->ShowLocalizationMessage(MessageType::DEFAULT, "SUCCESS_PURCHASE"); }, nullptr);
}

void ShopFreeCoinCell::OnRemoveTime(int hour) {
  if (!IsValid()) return;
  AdvertCooldown cooldown =
      AdvertCooldown::Read(engine::SaveStore::Shared(), _itemData->GetSaveKey(), _price->hourToReset);
  // This changes the saved record and not `_nextAdsDateTime`, so UpdateUI has to follow to bring
  // the new time into the countdown.
  if (!cooldown.MoveBack(engine::SaveStore::Shared(), _itemData->GetSaveKey(), hour)) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_NO_COOLDOWN_RECORD");
    return;
  }
  UpdateUI();
}

}  // namespace Tavrin::UI::Lobby
