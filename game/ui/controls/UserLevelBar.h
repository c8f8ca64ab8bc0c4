#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/messages/Messenger.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace engine {
class GameObject;
}

namespace Tavrin::UI::Lobby {

/// The player's name, level and progress towards the next level. Follows
/// "UPDATE_EXP" from its first frame until it is destroyed.
class UserLevelBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> _txtName;
  engine::Ref<engine::ui::Label> _txtLevel;
  engine::Ref<engine::ui::Label> _txtExp;  // turned off when the bar is first shown
  engine::Ref<engine::ui::Slider> _sliderEXP;

  /// Builds a bar (avatar, name, level badge, EXP bar) under `parent`, anchored at its centre.
  static UserLevelBar* Create(engine::GameObject& parent, engine::Vec2 position = {}, engine::Vec2 size = {640, 150});

  /// Name, level, and the progress bar filling again from 0.
  void UpdateUI();
  /// The level, and the progress bar moving on from where it stands.
  void UpdateUserInfo(const engine::Message& message);

  void Start() override;
  void OnDestroy() override;

 private:
  void MoveSlider(float to);
  bool subscribed_ = false;
};

/// How far the player is through the current level, 0..1.
float PlayerLevelProgress();

}  // namespace Tavrin::UI::Lobby
