#pragma once
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/RewardItem.h"
#include "game/data/UserEquipmentData.h"
#include "game/data/tables/ChestDropData.h"
#include "game/data/tables/ShopData.h"
#include "game/lobby/chests/ChestOpening.h"
#include "game/ui/controls/ButtonVariants.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

/// The chest screen: the chest shakes shut, springs open, and shows the
/// weapon it held, named in its rarity's colour. The weapon is first in the
/// owned list and stored before the screen shows it. Another chest of the
/// same kind can be opened from here for its gem price less 20.
class OpenChestPanel : public PanelBase {
 public:
  static constexpr std::int32_t OPEN_AGAIN_DISCOUNT = 20;
  static constexpr float REVEAL_DELAY = 0.6f;  // real seconds the closed chest shakes

  engine::Ref<engine::ui::Label> _txtTitle;  // the offer's name
  engine::Ref<engine::ui::Label> _txtItemName, _txtItemDescription;
  engine::Ref<engine::ui::Image> _imgItemFrame, _imgItemIcon;
  engine::Ref<ButtonLabel> _btnOpenAgain;
  engine::Ref<ButtonBase> _btnClose;
  engine::Ref<engine::GameObject> _itemCard;  // the weapon, shown once the chest is open
  const Data::ChestDropData* _goldenChestDropData = nullptr;
  const Data::ChestDropData* _epicChestDropData = nullptr;
  engine::Ref<engine::ui::Image> _imgChestClosed, _imgChestOpen;
  std::string _sprGoldenClosed = "chest_gold", _sprGoldenOpen = "chest_gold_open";
  std::string _sprEpicClosed = "chest_epic", _sprEpicOpen = "chest_epic_open";
  const Data::ShopItem* _data = nullptr;
  Data::TreasureType _chestType = Data::TreasureType::BRONZE;

  using PanelBase::Open;
  /// Opens a chest of the entry's first reward, paid with `payment` (a chest
  /// already earned pays nothing). Only golden and epic chests open; for
  /// anything else, or when the chest cannot be paid, nothing happens.
  void Open(const Data::ShopItem& shopData, const ChestPayment& payment = {});
  void OnOpenAgainClicked();

  void Start() override;

 private:
  /// Draws and shows one chest of the current kind; false when nothing was opened.
  bool GenerateChest(const ChestPayment& payment);
  void UpdateItemUI(const ChestDraw& draw);
  void UpdateBtnOpenAgain();
  /// Shows the closed chest, then opens it and shows the weapon.
  void PlayReveal();
  /// The gem price of opening again: the full price less the discount, never below 0.
  std::int32_t OpenAgainPrice() const;
};

}  // namespace Tavrin::UI::Lobby
