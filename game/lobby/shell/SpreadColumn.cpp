/*
 * Shares out the height a short list leaves unused as equal gaps between the blocks above it and
 * around the list.
 */
#include "game/lobby/shell/SpreadColumn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/lobby/shell/ListLayout.h"

namespace Tavrin::UI::Lobby {

void SpreadColumn::Arrange() {
  engine::ui::RectTransform* viewport = list.Get();
  ListLayout* layout = content.Get();
  if (!viewport || !layout) return;
  // Positions are taken once, before anything moves, and each call works from them; measuring from
  // the current ones would push the blocks further down every time.
  if (!captured_) {
    captured_ = true;
    for (const auto& block : blocks) builtY_.push_back(block ? block->anchoredPosition.y : 0);
    listAt_ = viewport->anchoredPosition;
    listSize_ = viewport->sizeDelta;
  }
  layout->Arrange();
  const auto* contentRect = layout->gameObject().GetComponent<engine::ui::RectTransform>();
  const engine::ui::RectTransform* column = viewport->ParentRect();
  if (!contentRect || !column) return;
  const float room = column->Placement().rect.height + listSize_.y;
  const float spare = std::max(0.0f, room - contentRect->sizeDelta.y);
  const auto n = static_cast<float>(blocks.size());
  // With 3 blocks and 100 spare a share is 20: the blocks drop by 20, 40 and 60 and the list gets
  // 100 shorter. A list that fills the room leaves 0 and everything stays as built.
  const float share = spare / (n + 2);
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (engine::ui::RectTransform* block = blocks[i].Get())
      block->anchoredPosition.y = builtY_[i] - share * static_cast<float>(i + 1);
  // The list's top comes down by n + 1 shares and its bottom rises by one.
  viewport->anchoredPosition.y = listAt_.y - share * n * 0.5f;
  viewport->sizeDelta.y = listSize_.y - share * (n + 2);
}

}  // namespace Tavrin::UI::Lobby
