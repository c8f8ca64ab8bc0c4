/*
 * Keeps the lit dot and the paging view on the same page.
 */
#include "game/lobby/shell/Navicontrol.h"

#include <algorithm>

namespace Tavrin::UI::Lobby {

namespace {

constexpr engine::Color DOT_ON{255, 200, 60, 255};
constexpr engine::Color DOT_OFF{255, 255, 255, 140};

}  // namespace

void Navicontrol::SetNavi(int p) {
  // With no dots the upper bound would be -1, so it is raised to 0 and clamp keeps a valid range.
  page = std::clamp(p, 0, std::max(0, static_cast<int>(dots.size()) - 1));
  for (std::size_t i = 0; i < dots.size(); ++i)
    if (engine::ui::Image* dot = dots[i].Get()) dot->color = static_cast<int>(i) == page ? DOT_ON : DOT_OFF;
  // The page check lets the view's own page change call back here without starting another move.
  if (engine::ui::PagingView* pages = view.Get(); pages && pages->CurrentPage() != page) pages->GoToPage(page, true);
}

}  // namespace Tavrin::UI::Lobby
