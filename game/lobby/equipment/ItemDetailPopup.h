#pragma once
#include <cstdint>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/UserEquipmentData.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/controls/ButtonVariants.h"
#include "game/ui/screens/PopupBase.h"

namespace Tavrin::UI::Lobby {

class EquipmentItemCell;

/// One weapon up close: name in its rarity's colour, level, attack bonus and
/// the scrolls an upgrade takes; equip, take off, or upgrade it one level for
/// scrolls and coins. The new level shows at once; the records are written
/// when the upgrade animation ends.
class ItemDetailPopup : public PopupBase {
 public:
  using TablePair = std::pair<const Data::EquipmentItem*, const Data::RarityStat*>;

  /// The popup of the open lobby, or nullptr.
  static ItemDetailPopup* Instance();
  /// Builds the popup, hidden, under `parent` (a full-screen canvas object).
  static ItemDetailPopup* Create(engine::GameObject& parent);

  engine::Ref<engine::GameObject> _mainContent;  // shaken after an upgrade
  engine::Ref<engine::ui::Label> _txtItemName, _txtItemLevel, _txtItemDescription, _txtAtkBonus, _txtScrollCount;
  engine::Ref<engine::ui::Image> _imgFrame, _imgIcon;
  engine::Ref<ButtonBase> _btnEquip, _btnUnequip;
  engine::Ref<ButtonLabel> _btnUpgrade;
  Data::UserEquipmentItem* _saveInfo = nullptr;
  TablePair _data{nullptr, nullptr};
  engine::Ref<EquipmentItemCell> _cell;  // the list cell that opened it, if any
  bool _isUpgradeAvailable = false;
  std::int32_t _maxLevel = 0;
  bool _isUpgrading = false;

  using PopupBase::Open;  // the plain one shows the popup as it stands
  void Open(Data::UserEquipmentItem& saveInfo, TablePair info, bool equiped, EquipmentItemCell* cell);
  void UpdateUpgradeInfo();
  void OnEquipClicked();
  void OnUnequipClicked();
  void OnUpgradeClicked();

  void Start() override;
  void OnDestroy() override;

 private:
  void AnimateUpgrade();
  void FinishUpgrade();
};

}  // namespace Tavrin::UI::Lobby
