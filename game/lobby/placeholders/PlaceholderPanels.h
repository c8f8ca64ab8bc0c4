#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

/// The battle pass: laid out, not driven yet. Opening it hides the settings button, closing it shows it again.
class PanelBattlePass : public PanelBase {
 public:
  void Open() override;
  void Close() override;
};

/// Idle patrol earnings: laid out, not driven yet.
class PatrolEarningsPanel : public PanelBase {
 public:
  engine::Ref<engine::ui::Label> _txtPatrolTime;
  engine::Ref<engine::ui::Label> _txtEarningEXPPerSecond, _txtEarningGoldPerSecond;
  engine::Ref<engine::ui::Label> _txtEarningTotalEXP, _txtEarningTotalGold;
  engine::Ref<engine::ui::Slider> _sldMax;
  engine::Ref<engine::ui::Button> _btnCollect, _btnX2Collect;
};

}  // namespace Tavrin::UI::Lobby
