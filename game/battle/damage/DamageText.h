#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/damage/WorldText.h"

namespace Tavrin::GamePlay {

/// A floating damage number: it drifts up beside the hit, fades, and goes back
/// to its pool. Critical hits show bigger and in their own colour.
class DamageText : public engine::Component {
 public:
  engine::Ref<WorldText> txtDmg;
  std::string poolName = "VFX";
  engine::Color normalColor = engine::Color::White();
  engine::Color critColor{255, 196, 40, 255};
  float critScale = 1.5f;  // size of a critical number against a normal one
  float yTarget = 1;       // world units risen
  float timeToMove = 0.5f;
  float timeToFade = 0.5f;

  /// Starts the number's flight from this object's place.
  void Show(std::string_view text, bool critical);

 private:
  void ReturnToPool();
};

}  // namespace Tavrin::GamePlay
