/*
 * Collects the active children that have a rectangle, measures each row in a first pass, then
 * places the items from the top left in a second, with the whole block centred on the origin.
 */
#include "game/ui/controls/RowLayout.h"

#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::UI {

void RowLayout::Arrange() {
  items_.clear();
  for (engine::GameObject* child : gameObject().children())
    if (child->activeSelf())
      if (auto* rt = child->GetComponent<engine::ui::RectTransform>()) items_.push_back(rt);
  // Also keeps perRow above zero for the divisions below when maxPerRow is 0.
  if (items_.empty()) return;

  const std::size_t perRow = maxPerRow > 0 ? static_cast<std::size_t>(maxPerRow) : items_.size();
  // Rounds up: 7 items at 3 per row give (7 + 2) / 3 = 3 rows.
  rows_.assign((items_.size() + perRow - 1) / perRow, {0, 0});
  for (std::size_t i = 0; i < items_.size(); ++i) {
    engine::Vec2& row = rows_[i / perRow];
    row.x += items_[i]->sizeDelta.x + (i % perRow ? spacing.x : 0);
    row.y = std::max(row.y, items_[i]->sizeDelta.y);
  }
  float total = spacing.y * static_cast<float>(rows_.size() - 1);
  for (const engine::Vec2& row : rows_) total += row.y;

  float top = total * 0.5f;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    // Two items 100 wide with spacing 30 make a row of 230: x starts at -115 and the centres land
    // at -65 and 65.
    float x = -rows_[r].x * 0.5f;
    const float y = top - rows_[r].y * 0.5f;
    for (std::size_t i = r * perRow; i < std::min(items_.size(), (r + 1) * perRow); ++i) {
      engine::ui::RectTransform& item = *items_[i];
      item.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      item.anchoredPosition = {x + item.sizeDelta.x * 0.5f, y};
      x += item.sizeDelta.x + spacing.x;
    }
    top -= rows_[r].y + spacing.y;
  }
}

}  // namespace Tavrin::UI
