#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/UserEquipmentData.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::UI::Lobby {

/// The weapon place under the hero on the heroes tab. Empty, a press opens
/// the weapon list; with a weapon it opens the list and the weapon's popup.
class EquipmentSlot : public engine::Component {
 public:
  Data::UserEquipmentItem* itemData = nullptr;
  engine::Ref<ButtonBase> _btnBase;
  engine::Ref<engine::GameObject> _trsEmpty, _trsItem;
  engine::Ref<engine::ui::Image> _imgFrame, _imgIcon;
  engine::Ref<engine::ui::Label> _txtLevel;

  /// Builds the slot under `parent`, centred at `position`.
  static EquipmentSlot* Create(engine::GameObject& parent, engine::Vec2 position);

  void SetData(Data::UserEquipmentItem* item);
  void SetEmpty();
  void UpdateUI();
  /// Opens the list, then the popup of the weapon shown.
  void ShowItem();

  void Awake() override { SetEmpty(); }
};

}  // namespace Tavrin::UI::Lobby
