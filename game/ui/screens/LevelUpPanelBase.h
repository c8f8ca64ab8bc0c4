#pragma once
#include <vector>

#include "game/data/RewardItem.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::Data {
struct UserEXPData;
}

namespace Tavrin::UI {

/// What the screen layer needs of the player level-up panel, whose template
/// ("Prefabs/UI/Panel_LevelUp") the lobby provides.
class LevelUpPanelBase : public PanelBase {
 public:
  /// Shows the level reached and the rewards already paid for it (every level passed).
  virtual void Open(const Data::UserEXPData& level, const std::vector<Data::RewardItem>& paid) = 0;
  using PanelBase::Open;
};

}  // namespace Tavrin::UI
