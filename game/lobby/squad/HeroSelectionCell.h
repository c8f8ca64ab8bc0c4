#pragma once
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/UserHeroData.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::UI::Lobby {

/// An owned hero in the squad screen's list, marked while it is in the squad.
class HeroSelectionCell : public ButtonBase {
 public:
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<engine::ui::Label> _txtLevel;
  engine::Ref<engine::GameObject> selected;
  Data::UserHeroBasic _hero;

  /// The template of a cell (the squad screen's `_heroCellPrefab`).
  static const engine::Prefab& Template();

  void SetData(const Data::UserHeroBasic& hero);
};

}  // namespace Tavrin::UI::Lobby
