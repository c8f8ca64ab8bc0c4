#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/lobby/chapters/StarUI.h"

namespace Tavrin::UI::Lobby {

/// The evolution stars of a hero card.
class EvovleStar : public engine::Component {
 public:
  std::vector<engine::Ref<StarUI>> stars;

  /// Star i is lit exactly when i < amount.
  void SetStar(int amount) {
    for (std::size_t i = 0; i < stars.size(); ++i)
      if (StarUI* star = stars[i].Get()) star->SetState(static_cast<int>(i) < amount);
  }
};

}  // namespace Tavrin::UI::Lobby
