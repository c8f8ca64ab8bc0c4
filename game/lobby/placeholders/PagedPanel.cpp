/*
 * Switches a tabbed panel between its pages: one page is active at a time, its tab label takes the
 * focus colour and the marker slides to its tab. PanelMission resets and sets the tab icons first,
 * then hands the same number to the base, which does the range check and the rest.
 */
#include "game/lobby/placeholders/PagedPanel.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Tavrin::UI::Lobby {

void PagedPanel::Click_Tap(int num) {
  if (num < 0 || static_cast<std::size_t>(num) >= scrollRect.size()) {
    engine::Log::Warning("{0}: there is no page {1}", gameObject().name, num);
    return;
  }
  for (std::size_t i = 0; i < scrollRect.size(); ++i) {
    const bool shown = static_cast<int>(i) == num;
    if (engine::GameObject* page = scrollRect[i].Get()) page->SetActive(shown);
    if (i < textTap.size())
      if (engine::ui::Label* label = textTap[i].Get()) label->color = shown ? colorFocus : colorDefault;
  }
  engine::ui::RectTransform* marker = focus.Get();
  const auto index = static_cast<std::size_t>(num);
  engine::ui::RectTransform* tab = index < menuTransform.size() ? menuTransform[index].Get() : nullptr;
  engine::ui::RectTransform* space = marker ? marker->ParentRect() : nullptr;
  if (!tab || !space) return;
  // The marker slides to the tab's height, measured where the marker lives.
  const float tabY = space->CanvasToLocal(tab->CanvasRect().Center()).y;
  // Both centres are measured in one space, so their difference is a plain offset whatever the
  // anchors: a tab at -300 and a marker at -100 give a move of -200.
  const float markerY = space->CanvasToLocal(marker->CanvasRect().Center()).y;
  // An unfinished slide would fight the new one over the same position.
  engine::Tweens::Kill(marker);
  engine::ui::DOAnchorPos(*marker, marker->anchoredPosition + engine::Vec2{0, tabY - markerY}, 0.2f)
      .SetEase(engine::Ease::InOutCubic);
}

void PanelMission::Click_Tap(int num) {
  for (std::size_t i = 0; i < iconTap.size() && i < spriteDefault.size(); ++i)
    if (engine::ui::Image* icon = iconTap[i].Get()) icon->sprite = spriteDefault[i];
  if (num >= 0 && static_cast<std::size_t>(num) < iconTap.size() && static_cast<std::size_t>(num) < spriteActive.size())
    if (engine::ui::Image* icon = iconTap[static_cast<std::size_t>(num)].Get())
      icon->sprite = spriteActive[static_cast<std::size_t>(num)];
  PagedPanel::Click_Tap(num);
}

}  // namespace Tavrin::UI::Lobby
