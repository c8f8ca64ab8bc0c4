/*
 * Each late update centres a rectangle on its parent and sizes it to cover that parent at a fixed
 * ratio; a delayed routine can switch the fitter on.
 */
#include "game/ui/controls/AspectRatioFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::UI {
namespace {

engine::Routine IEEnableFitter(engine::Ref<AspectRatioFitter> fitter, float delay) {
  co_await engine::WaitForSeconds{delay};
  // The Ref is resolved only after the wait, as the fitter may be gone by then.
  if (AspectRatioFitter* f = fitter.Get()) f->SetEnabled(true);
}

}  // namespace

void AspectRatioFitter::LateUpdate() {
  engine::ui::RectTransform* rt = rect_.Get(gameObject());
  const engine::ui::RectTransform* parent = rt ? rt->ParentRect() : nullptr;
  if (!parent || aspectRatio <= 0) return;
  const engine::Vec2 area = parent->Size();
  // The wider candidate covers both axes: a 1000 by 1000 parent at ratio 0.5 gives 1000 wide and
  // 2000 high.
  const float width = std::max(area.x, area.y * aspectRatio);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->sizeDelta = {width, width / aspectRatio};
}

void DelayEnvelopParent::Start() {
  if (auto* fitter = gameObject().GetComponent<AspectRatioFitter>()) StartCoroutine(IEEnableFitter(fitter, delayTime));
}

}  // namespace Tavrin::UI
