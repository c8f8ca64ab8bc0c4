/*
 * Walks the active children once with a running depth from the top edge, placing each in turn, and
 * then takes the content's height from where that depth ends.
 */
#include "game/lobby/shell/ListLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::UI::Lobby {

void ListLayout::Arrange() {
  auto* content = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!content) return;
  float top = padding;
  bool any = false;
  for (engine::GameObject* child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    auto* item = child->GetComponent<engine::ui::RectTransform>();
    if (!item) continue;
    if (any) top += spacing;
    any = true;
    item->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->pivot = {0.5f, 0.5f};
    // The pivot is the centre, so half the height is added: with padding 20 and spacing 24, two
    // items 100 tall land at -70 and -194.
    item->anchoredPosition = {0, -top - item->sizeDelta.y * 0.5f};
    top += item->sizeDelta.y;
  }
  // Grows downwards from the top edge, so the first item stays put.
  content->SetAnchors({0, 1}, {1, 1});
  content->pivot = {0.5f, 1};
  content->sizeDelta.y = top + padding;
}

}  // namespace Tavrin::UI::Lobby
