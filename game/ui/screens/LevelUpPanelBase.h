#pragma once
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::Data {
struct UserEXPData;
}

namespace Tavrin::UI {

/// What the screen layer needs of the player level-up panel, whose template
/// ("Prefabs/UI/Panel_LevelUp") the lobby provides.
class LevelUpPanelBase : public PanelBase {
 public:
  virtual void Open(const Data::UserEXPData& level) = 0;
  using PanelBase::Open;
};

}  // namespace Tavrin::UI
