/*
 * Turns the free dragging of the base scroll view into movement between whole pages. Releasing a
 * drag or calling GoToPage picks a page, SnapTo records it and raises the snapping flag, and
 * LateUpdate then eases the content to that page's offset frame by frame. During a drag the base
 * LateUpdate runs instead, because OnEndDrag needs its smoothed speed to choose the page.
 */
#include "engine/ui/PagingView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Damping.h"

namespace engine::ui {

int PagingView::PageCount() const {
  if (!content) return 0;
  const auto& pages = content->gameObject().children();
  return static_cast<int>(
      std::count_if(pages.begin(), pages.end(), [](const GameObject* p) { return p->activeSelf(); }));
}

float PagingView::PageWidth() const { return pageWidth > 0 ? pageWidth : Viewport().Placement().rect.width; }

ScrollView::Limits PagingView::ContentLimits() const {
  const Vec2 p = content->anchoredPosition;
  // Without pages this is 0, so both x limits meet at 0. Three pages 500 wide give x from -1000 to
  // 0. The content must be set, which callers check.
  const int last = std::max(0, PageCount() - 1);
  return {{-last * PageWidth(), p.y}, {0, p.y}};
}

void PagingView::GoToPage(int page, bool animated) {
  if (!content) {
    Log::Warning("PagingView {0} has no content to page through", gameObject().name);
    return;
  }
  const int count = PageCount();
  // The lower bound of 1 lets page 0 through on empty content, so Start does not warn there.
  if (page < 0 || page >= std::max(1, count)) {
    Log::Warning("PagingView {0}: page {1} is out of 0..{2}, clamped", gameObject().name, page, count - 1);
    page = std::clamp(page, 0, std::max(0, count - 1));
  }
  SnapTo(page);
  if (!animated) {
    snapping_ = false;
    SetContentPosition({-page * PageWidth(), content->anchoredPosition.y});
  }
}

void PagingView::OnBeginDrag(PointerEventData& data) {
  snapping_ = false;
  ScrollView::OnBeginDrag(data);
}

void PagingView::OnEndDrag(PointerEventData& data) {
  ScrollView::OnEndDrag(data);
  const float width = PageWidth();
  if (!content || width <= 0) return;
  const float at = -content->anchoredPosition.x / width;  // in pages
  const float speed = Velocity().x;
  // A swipe goes on to the page it was heading for (content moving left: the next one).
  constexpr float kSlack = 0.01f;
  // At x -1300 with pages 1000 wide, `at` is 1.3: a slow release rounds to page 1, a swipe left
  // gives 2 and a swipe right 1. The slack keeps a page that is all but aligned: 2.005 swiped left
  // stays 2, not 3.
  const float target = std::abs(speed) < swipeVelocity ? std::round(at)
                       : speed < 0                     ? std::ceil(at - kSlack)
                                                       : std::floor(at + kSlack);
  SnapTo(std::clamp(static_cast<int>(target), 0, std::max(0, PageCount() - 1)));
}

// Clears the speed, so OnEndDrag must read it first. Choosing the current page still slides the
// content back but raises no event.
void PagingView::SnapTo(int page) {
  snapping_ = true;
  snapVelocity_ = 0;
  StopMovement();
  if (page == page_) return;
  page_ = page;
  onPageChanged.Invoke(page_);
}

void PagingView::LateUpdate() {
  if (IsDragging() || !content) {
    ScrollView::LateUpdate();  // measures the drag's speed
    return;
  }
  if (!snapping_) return;
  // Worked out anew each frame, so a slide follows a page width that changes under way.
  const float target = -page_ * PageWidth();
  Vec2 position = content->anchoredPosition;
  position.x = SmoothDamp(position.x, target, snapVelocity_, snapTime, Time::UnscaledDeltaTime());
  if (std::abs(position.x - target) < 0.5f) {
    position.x = target;
    snapping_ = false;
  }
  SetContentPosition(position);
}

}  // namespace engine::ui
