/*
 * Spreads a list of rewards over a fixed set of cells, then opens the panel and fires its show
 * trigger; any granting happens while the cells are filled, before the opening.
 */
#include "game/ui/screens/RewardPanel.h"

#include "engine/core/GameObject.h"

namespace Tavrin::UI {

void RewardPanel::Open() {
  if (engine::ui::Canvas* canvas = _canvas.Get(); canvas && !canvas->enabled()) canvas->SetEnabled(true);
  PanelBase::Open();
}

void RewardPanel::Show(const std::vector<Data::RewardItem>& items, bool saveToData) {
  for (std::size_t i = 0; i < _rewardCells.size(); ++i) {
    RewardCell* cell = _rewardCells[i].Get();
    if (!cell) continue;
    if (i < items.size())
      cell->SetData(items[i], 1, saveToData);
    else
      cell->gameObject().SetActive(false);
  }
  // Has to follow the loop, which settles which cells are active.
  if (RowLayout* layout = _groupLayout.Get()) layout->Arrange();
  Open();
  Trigger(_triggerShow);
}

// Only fires the trigger; the panel's object stays active here.
void RewardPanel::SetCloseAnim() { Trigger(_triggerClose); }

void RewardPanel::Trigger(const std::string& trigger) {
  if (engine::Animator* anim = _anim.Get(); anim && !trigger.empty()) anim->SetTrigger(trigger);
}

}  // namespace Tavrin::UI
