#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Tavrin::GamePlay {

/// The coin a dead enemy drops: it pops up, rests a moment, flies to the HUD's
/// coin icon and pays its value to the player on arrival. A coin taken out of
/// play before it arrives (the pool's cap, the end of the scene) pays on the way
/// out, and PayNow pays one that is still flying: no coin is lost.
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
  /// Pays the value now (into the profile in memory) if it has not been paid; the coin flies on.
  void PayNow();

  void OnDisable() override;

 private:
  void FlyToHud();
  void Land();

  engine::Tween fade_, move_;
  int owed_ = 0;  // the value still to pay
};

}  // namespace Tavrin::GamePlay
