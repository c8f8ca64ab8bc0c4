#pragma once
#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A horizontal scroll view of pages of equal width: the content's active
/// children, page i shown when the content's anchored x is -i x PageWidth().
/// On release it snaps to the nearest page, or to the next one in the swipe's
/// direction after a quick swipe, and reports a change of page once.
class PagingView : public ScrollView {
 public:
  PagingView() {
    horizontal = true;
    vertical = false;
    inertia = false;
  }

  float pageWidth = 0;        // 0: the viewport's width
  float swipeVelocity = 800;  // reference-canvas pixels per second that count as a swipe
  float snapTime = 0.12f;     // real seconds, about
  UiEvent<int> onPageChanged;

  int PageCount() const;
  int CurrentPage() const { return page_; }
  float PageWidth() const;
  bool IsSnapping() const { return snapping_; }
  /// Shows page `page` (clamped to the pages there are), sliding there or at once.
  void GoToPage(int page, bool animated = true);

  void Start() override { GoToPage(page_, false); }
  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;

 protected:
  Limits ContentLimits() const override;

 private:
  void SnapTo(int page);

  int page_ = 0;
  bool snapping_ = false;
  float snapVelocity_ = 0;
};

}  // namespace engine::ui
