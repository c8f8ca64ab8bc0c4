#pragma once
#include <vector>

#include "engine/messages/Messenger.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

class EquipmentItemCell;
class ItemDetailPopup;

/// The weapons the player owns (the heroes tab's inner tab 1), in a grid
/// sorted for the selected hero. Rebuilt from the records whenever it is
/// shown and whenever the hero or a weapon changes.
class EquipmentPanel : public PanelBase {
 public:
  static constexpr int COLUMNS = 4;

  engine::Ref<engine::ui::RectTransform> _scrollRectContent;
  const engine::Prefab* _baseCell = nullptr;  // the cell template
  engine::Ref<ItemDetailPopup> _detailPopup;
  engine::Ref<engine::GameObject> _emptyHint;  // shown while the player owns no weapon
  std::vector<engine::Ref<EquipmentItemCell>> _cells;

  void UpdateUI();
  void OnChangedEquipment(const engine::Message& message);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool started_ = false;
};

}  // namespace Tavrin::UI::Lobby
