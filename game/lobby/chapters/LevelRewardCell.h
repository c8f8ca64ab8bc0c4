#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/RewardItem.h"

namespace engine {
class GameObject;
}

namespace Tavrin::UI::Lobby {

/// One reward of a level cell: its icon and amount.
class LevelRewardCell : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<engine::ui::Label> _txtValue;

  /// Builds a cell under `parent`.
  static LevelRewardCell* Create(engine::GameObject& parent);

  /// The reward's icon and "{0}" amount (no amount for a hero, whose value is its id).
  void SetData(const Data::RewardItem& reward);
};

}  // namespace Tavrin::UI::Lobby
