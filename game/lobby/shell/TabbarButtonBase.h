#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::Game {

/// One button of the lobby's bottom tab bar. The selected tab lifts and grows
/// its icon and shows its caption and highlight; a locked tab is grey, wears
/// a lock and answers a press with "UNLOCK_FEATURE_CHAPTER".
class TabbarButtonBase : public UI::ButtonBase {
 public:
  engine::Ref<engine::ui::Image> img;  // the highlight behind the selected tab
  engine::Ref<engine::ui::Label> mainText;
  engine::Ref<engine::ui::RectTransform> icon;
  engine::Ref<engine::GameObject> _lock;
  bool isSelected = false;
  bool isLocked = false;

  /// Animates to the selected or the plain look; nothing when the state is unchanged.
  void setState(bool selected);

  bool CanClick() const override;
  void Awake() override;
  void Start() override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 private:
  void Unpress();
  void ShowLockLook();
};

}  // namespace Tavrin::Game
