#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/ShopData.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::UI::Lobby {

/// A coin pack of the shop, bought with gems: the whole cell is its button.
/// A press asks for confirmation with the coins and the gem price. An entry
/// that gives no coins first, or whose first price is not in gems, hides the cell.
class ShopCoinCell : public ButtonBase {
 public:
  engine::Ref<engine::ui::Label> _txtName, _txtPrice, _txtDescription;
  engine::Ref<engine::ui::Image> _imgIcon;
  const Data::ShopItem* _itemData = nullptr;
  bool _isInited = false;
  const Data::Price* _price = nullptr;        // the entry's first price
  const Data::RewardItem* _reward = nullptr;  // the entry's first reward

  void UpdateUI();
  void OnBtnClicked();

  void Start() override;
  void OnEnable() override;

 private:
  bool IsValid() const;
  void Confirm();
};

}  // namespace Tavrin::UI::Lobby
