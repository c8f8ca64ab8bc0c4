#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tutorial/TutorialData.h"

namespace Tavrin::Tutorial {

class TutorialMasked;

/// The pointing hand of a tap step, on its own canvas over the screens: the
/// dark cover with a hole over the target, the hand bobbing at the target's
/// centre and a speech bubble with the step's hint. It follows the target
/// every frame and stays out of sight while the target is not on screen.
/// A hold step's hand presses and stays; a drag step's hand slides up from
/// its control and leaves the screen uncovered, since the finger must go on
/// to the field.
class HandCursor : public engine::Component {
 public:
  static constexpr int UI_ORDER = 90;  // over the scenes' canvases, under the shared popups and the loading screen
  static constexpr std::string_view TEMPLATE = "Prefabs/UI/HandCursor";

  engine::Ref<engine::GameObject> _handTap, _handIdle, _handDrag;
  engine::Ref<engine::ui::RectTransform> _hand;    // holds the three hands
  engine::Ref<engine::ui::RectTransform> _dialog;  // the speech bubble
  engine::Ref<engine::ui::Label> _txtDialog;
  engine::Ref<TutorialMasked> _tutMask;
  engine::Ref<engine::ui::RectTransform> _rect;

  static void BuildTemplate(engine::GameObject& root);

  /// Points at `target` with the step's hand and words; the hole is over `fitTarget` when given (it may be
  /// larger: a field to hold a finger on), else over the target.
  void ShowHand(const TutorialStep& step, engine::ui::RectTransform& target, engine::ui::RectTransform* fitTarget);
  /// The bubble with this term's text; hidden when the text is empty.
  void ShowDialog(std::string_view content);
  void HideDialog();
  void Hide();

  /// The control the hand points at, while shown.
  engine::ui::RectTransform* Target() const { return target_.Get(); }

  void Awake() override;
  void LateUpdate() override;

 private:
  /// Puts the hand, the bubble and the hole where the target is now.
  void Follow();

  engine::Ref<engine::ui::RectTransform> target_;
  engine::Ref<engine::ui::RectTransform> fitTarget_;
  engine::Ref<engine::GameObject> visuals_;  // everything, hidden while the target is off screen
  TutorialType type_ = TutorialType::Tap;
};

}  // namespace Tavrin::Tutorial
