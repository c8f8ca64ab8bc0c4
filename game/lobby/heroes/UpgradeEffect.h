#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Tavrin::UI::Lobby {

/// The burst over a hero that was just recruited or upgraded: a glowing ring
/// that swells and fades, and sparkles flying out. Runs on real time.
class UpgradeEffect : public engine::Component {
 public:
  static constexpr float DURATION = 0.8f;

  engine::Ref<engine::ui::Image> _ring;
  std::vector<engine::Ref<engine::ui::Image>> _sparkles;
  float radius = 300;

  /// Builds the effect, hidden, over the middle of `parent`.
  static UpgradeEffect* Create(engine::GameObject& parent, engine::Vec2 position);

  /// Shows the burst from its start (again, when it is still showing).
  void Play();
  void Stop();
  bool IsShowing() const;
};

}  // namespace Tavrin::UI::Lobby
