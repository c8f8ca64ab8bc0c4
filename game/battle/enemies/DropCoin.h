#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Tavrin::GamePlay {

/// The coin a dead enemy drops: it pops up, rests a moment, flies to the HUD's
/// coin icon and pays its value to the player on arrival.
class DropCoin : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _sprite;
  std::string _poolName = "VFX";
  engine::Ease _moveEase = engine::Ease::InOutQuart;
  float _idleDuration = 0.5f;
  float _dropDuration = 0.2f;
  float _moveDuration = 0.5f;
  int _value = 0;

  void Init(int value);

  void OnDisable() override;

 private:
  void FlyToHud();
  void Pay();

  engine::Tween fade_, move_;
};

}  // namespace Tavrin::GamePlay
