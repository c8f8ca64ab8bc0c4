#pragma once
#include "engine/core/Component.h"

namespace Tavrin::GamePlay {

/// A trigger area that destroys whatever enters it, except enemies.
class Destroyer : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Tavrin::GamePlay
