#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PagingView.h"

namespace Tavrin::UI {

/// On a paging view: the page in front grows, the others shrink back, on every page change.
class ScrollViewScaleAnimation : public engine::Component {
 public:
  engine::Ref<engine::ui::PagingView> view;  // the one on this object unless set
  float _animateDuration = 0.3f;
  engine::Vec3 _defaultScale{1, 1, 1};
  engine::Vec3 _centerScale{1.3f, 1.3f, 1};

  void Start() override { Register(); }
  void OnEnable() override { Register(); }
  void OnDisable() override;

  void OnPageChanged(int page);

 private:
  void Register();
  int listener_ = 0;  // the page-changed subscription, 0 when none
};

}  // namespace Tavrin::UI
