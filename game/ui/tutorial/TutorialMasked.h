#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tutorial/TutorialCover.h"

namespace Tavrin::Tutorial {

/// The dark cover over the whole screen with one clear hole over the control
/// to tap: a touch on the cover is taken by it and a touch in the hole reaches
/// the control below.
class TutorialMasked : public engine::Component {
 public:
  static constexpr engine::Color COVER{14, 12, 34, 175};
  static constexpr float FAR = 6000;  // how far the cover reaches past the hole, whatever the screen

  static TutorialMasked* Instance;

  engine::Ref<engine::ui::RectTransform> _buttonUnmask;  // the hole's ring, fitted to the target
  engine::Ref<TutorialCover> _coverBlack;                // the cover, placed over the hole it leaves

  /// Builds the cover under `parent`, inactive.
  static TutorialMasked* Build(engine::GameObject& parent);

  /// Shows the cover with its hole over `fitTarget`, or over `target` when none.
  void Show(engine::ui::RectTransform& target, engine::ui::RectTransform* fitTarget);
  /// Moves the hole over this canvas rectangle.
  void FitHole(const engine::Rect& target);
  engine::Rect Hole() const { return hole_; }

  void OnDestroy() override;

 private:
  engine::Rect hole_{};
};

}  // namespace Tavrin::Tutorial
