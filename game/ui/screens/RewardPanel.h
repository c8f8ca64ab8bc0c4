#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/data/RewardItem.h"
#include "game/ui/controls/RowLayout.h"
#include "game/ui/screens/PanelBase.h"
#include "game/ui/screens/RewardCell.h"

namespace Tavrin::UI {

/// The reward summary: one cell per reward, up to the number of cells (further
/// rewards are neither shown nor granted). The template's animation decides
/// when it closes: its close control fires the close trigger.
class RewardPanel : public PanelBase {
 public:
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::Animator> _anim;
  engine::Ref<RowLayout> _groupLayout;
  std::vector<engine::Ref<RewardCell>> _rewardCells;
  std::string _triggerShow, _triggerClose;

  void Open() override;
  void Show(const std::vector<Data::RewardItem>& items, bool saveToData);
  void SetCloseAnim();
  /// Called by the template's close animation; the panel needs nothing then.
  void OnEventClose() {}

 private:
  void Trigger(const std::string& trigger);
};

}  // namespace Tavrin::UI
