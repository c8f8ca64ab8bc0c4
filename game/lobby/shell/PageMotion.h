#pragma once
#include "engine/ui/PagingView.h"

namespace Tavrin::UI::Lobby {

/// Turns a paging view's dragging and snapping into "a page change started"
/// and "it ended on page p", once each. Poll it once per frame.
class PageMotion {
 public:
  enum class Change { None, Started, Ended };

  /// Ask for an end report at the next settle, even when the view is already there.
  void ExpectEnd() { endPending_ = true; }

  Change Poll(const engine::ui::PagingView& view) {
    const bool now = view.IsDragging() || view.IsSnapping();
    Change change = Change::None;
    if (now && !moving_) change = Change::Started;
    if (!now && (moving_ || endPending_)) {
      endPending_ = false;
      change = Change::Ended;
    }
    moving_ = now;
    return change;
  }

 private:
  bool moving_ = false;
  bool endPending_ = false;
};

}  // namespace Tavrin::UI::Lobby
