/*
 * Sells a coin pack for gems from one shop entry. UpdateUI checks the entry and caches pointers to
 * its first reward and first price; a press shows those amounts in a confirm popup, and only its
 * confirmation reaches Confirm, which makes the purchase.
 */
#include "game/lobby/shop/ShopCoinCell.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/lobby/shop/ShopPurchase.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

void ShopCoinCell::Start() {
  ButtonBase::Start();
  onClick.AddListener([this] { OnBtnClicked(); });
  // Lets OnEnable refresh the cell from now on; an enable before this point leaves the first
  // drawing to Start.
  _isInited = true;
  UpdateUI();
}

void ShopCoinCell::OnEnable() {
  ButtonBase::OnEnable();
  if (_isInited) UpdateUI();
}

// Only the first reward counts, and it must be coins.
bool ShopCoinCell::IsValid() const {
  return _itemData && !_itemData->rewards.empty() && _itemData->rewards.front().type == Data::RewardType::COIN;
}

void ShopCoinCell::UpdateUI() {
  if (!IsValid()) {
    gameObject().SetActive(false);
    return;
  }
  // Both pointers refer into the entry's own lists, so UpdateUI must run again whenever the entry
  // or those lists change.
  _reward = &_itemData->rewards.front();
  _price = _itemData->prices.empty() ? nullptr : &_itemData->prices.front();
  if (_price && _price->type != Data::PriceType::GEM) {
    engine::Log::Warning("Coin pack {0} is priced in {1}, not gems; it is not for sale", _itemData->sId,
                         Data::PriceTypeName(_price->type));
    // The cell stays visible with an empty price, and the null makes a press answer that the
    // product is not available.
    _price = nullptr;
  }
  if (engine::ui::Label* name = _txtName.Get()) name->text = engine::Localization::Shared().Get(_itemData->itemName);
  if (engine::ui::Label* description = _txtDescription.Get()) description->text = fmt::format("{0}", _reward->value);
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->sprite = _itemData->icon;
  if (engine::ui::Label* price = _txtPrice.Get())
    price->text = _price ? fmt::format("<sprite name=gem> x{0}", _price->intValue) : std::string();
}

void ShopCoinCell::OnBtnClicked() {
  UIManager* ui = UIManager::Instance();
  if (!IsValid() || !_price) {
    ui->ShowLocalizationMessage(MessageType::ERROR, "WARNING_PRODUCT_NOT_AVAILABLE");
    gameObject().SetActive(false);
    return;
  }
  const engine::Localization& terms = engine::Localization::Shared();
  // The popup can outlive the cell, so the callback holds a reference and does nothing once the
  // cell is gone.
  engine::Ref<ShopCoinCell> self = this;
  ui->ShowConfirmPopup(
      fmt::format("{0}x{1}", terms.Get("NOTICE_YOU_WILL_GET_GOLD"), _reward->value),
      fmt::format("{0} <sprite name=gem>", _price->intValue), terms.Get("CANCEL"),
      [self] {
        if (ShopCoinCell* cell = self.Get()) cell->Confirm();
      },
      nullptr);
}

void ShopCoinCell::Confirm() {
  DataManager* dm = DataManager::Current();
  UIManager* ui = UIManager::Instance();
  // The null checks come first because the purchase call dereferences all three pointers.
  if (!dm || !_price || !_reward || !BuyCoinPack(*dm, _price->intValue, _reward->value)) {
    ui->ShowLocalizationMessage(MessageType::ERROR, "WARNING_GEM_NOT_ENOUGH");
    return;
  }
  ui->ShowLocalizationMessage(MessageType::DEFAULT, "SUCCESS_PURCHASE");
}

}  // namespace Tavrin::UI::Lobby
