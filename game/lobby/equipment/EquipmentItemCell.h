#pragma once
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/UserEquipmentData.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

class ItemDetailPopup;

/// One weapon of the equipment list: icon on its rarity's frame, level, and
/// the markers for a worn weapon and for one the selected hero cannot use.
/// A usable weapon opens the detail popup; an unusable one ignores the press.
class EquipmentItemCell : public ButtonBase {
 public:
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<engine::ui::Image> _imgFrame;
  engine::Ref<engine::ui::Label> _txtlevel;
  engine::Ref<engine::GameObject> _transNotSuitable;
  engine::Ref<engine::GameObject> _transEquipped;
  engine::Ref<ItemDetailPopup> _detailPopup;
  const Data::EquipmentItem* entry = nullptr;  // the table pair of the weapon
  const Data::RarityStat* rarity = nullptr;
  Data::UserEquipmentItem* saveInfo = nullptr;
  bool _suitable = false;

  /// The template of a cell.
  static const engine::Prefab& Template();

  /// Shows the weapon; without a table entry the cell hides itself.
  void SetData(Data::UserEquipmentItem& item);
  void UpdateUI();

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
};

/// The cartoon palette of a rarity's colour: lighter at the top.
Look::Palette RarityPalette(engine::Color color);

}  // namespace Tavrin::UI::Lobby
