/*
 * Subscribes to a paging view's page changes while enabled and, on each one, tweens the active
 * pages to their front or resting scale.
 */
#include "game/ui/controls/ScrollViewScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tavrin::UI {

void ScrollViewScaleAnimation::Register() {
  if (!view) view = gameObject().GetComponent<engine::ui::PagingView>();
  engine::ui::PagingView* v = view.Get();
  // Start and OnEnable both call this, so a non-zero listener_ prevents a second subscription.
  if (!v || listener_ != 0) return;
  engine::Ref<ScrollViewScaleAnimation> self(this);
  listener_ = v->onPageChanged.AddListener([self](int page) {
    if (ScrollViewScaleAnimation* me = self.Get()) me->OnPageChanged(page);
  });
}

void ScrollViewScaleAnimation::OnDisable() {
  if (engine::ui::PagingView* v = view.Get(); v && listener_ != 0) v->onPageChanged.RemoveListener(listener_);
  // Back to zero, so that the next OnEnable subscribes again.
  listener_ = 0;
}

void ScrollViewScaleAnimation::OnPageChanged(int page) {
  engine::ui::PagingView* v = view.Get();
  engine::ui::RectTransform* content = v ? v->content.Get() : nullptr;
  if (!content) return;
  int index = 0;
  for (engine::GameObject* child : content->gameObject().children()) {
    // Hidden children take no index: with the first child hidden, page 1 is the third child.
    if (!child->activeSelf()) continue;
    engine::DOKill(child->transform());
    engine::DOScale(child->transform(), index++ == page ? _centerScale : _defaultScale, _animateDuration)
        .SetUpdate(true);
  }
}

}  // namespace Tavrin::UI
