#pragma once
#include <functional>

#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/HeroSlotData.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::UI::Lobby {

/// One place of the squad on the wall: the hero standing there with its
/// name, level and remove button, or an empty place; lit while selected.
class HeroSlotButton : public ButtonBase {
 public:
  engine::Ref<engine::GameObject> _objEmpty, _objHeroInfo, _objSelected;
  engine::Ref<engine::ui::Image> _imgAvatar;
  engine::Ref<engine::ui::Label> _txtLevel, _txtName;
  engine::Ref<ButtonBase> _btnDelete;
  Data::HeroSlot _slotInfo;
  bool isSelected = false;

  /// Builds a place under `parent`, centred at `position`.
  static HeroSlotButton* Create(engine::GameObject& parent, int index, engine::Vec2 position);

  /// Shows the slot's hero; the remove button runs `onRemove` (replacing any earlier action).
  void SetData(const Data::HeroSlot& slot, std::function<void()> onRemove);
  void SetEmpty(const Data::HeroSlot& slot);
  void SetSelected(bool selected);
  /// Puts the hero in this place (swapping with the place it came from);
  /// false when it is there already or the place is unknown.
  bool SetHero(int heroId);
};

}  // namespace Tavrin::UI::Lobby
