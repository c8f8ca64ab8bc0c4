/*
 * Runs a coin's trip as a chain of tweens: Init starts the pop, its completion calls FlyToHud, and
 * the end of that flight calls Land, which pays and releases the object. The debt in owed_ is
 * shared by every way out, so whichever of Init, Land, OnDisable or an outside PayNow comes first
 * settles it and the others find nothing.
 */
#include "game/battle/enemies/DropCoin.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/Tweens.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/hud/GamePlayUIManager.h"
#include "game/data/DataManager.h"

namespace Tavrin::GamePlay {

void DropCoin::Init(int value) {
  PayNow();  // an instance taken back while still flying pays before it flies again
  _value = value;
  owed_ = value;
  fade_.Kill();
  move_.Kill();
  if (engine::SpriteRenderer* sprite = _sprite.Get()) {
    sprite->opacity = 0.2f;
    fade_ = engine::Tweens::To([sprite] { return sprite->opacity; }, [sprite](float o) { sprite->opacity = o; }, 1,
                               _dropDuration)
                .SetTarget(sprite);
  }
  engine::Transform& t = transform();
  // The rise is measured from where the coin stands now, so it must be placed before Init is
  // called.
  move_ = engine::DOMove(t, t.GetPosition() + engine::Vec3{0, 0.5f, 0}, _dropDuration)
              .SetEase(_moveEase)
              .OnComplete([this] { FlyToHud(); });
}

void DropCoin::OnDisable() {
  fade_.Kill();
  move_.Kill();
  PayNow();
}

void DropCoin::FlyToHud() {
  // Without a HUD the coin pays where it rests.
  engine::Transform& t = transform();
  const GamePlayUIManager* hud = GamePlayUIManager::Current();
  // With no HUD this is a move of zero length to the coin's own place; the idle delay still
  // applies before Land.
  move_ = engine::DOMove(t, hud ? hud->GetCoinUIPosition() : t.GetPosition(), hud ? _moveDuration : 0)
              .SetDelay(_idleDuration)
              .SetEase(_moveEase)
              .OnComplete([this] { Land(); });
}

void DropCoin::PayNow() {
  if (owed_ <= 0) return;
  const int value = owed_;
  // Cleared before the calls below, so a PayNow reached from inside them cannot pay twice.
  owed_ = 0;
  if (GamePlay::DataManager* data = GamePlay::DataManager::Current())
    data->AddCoin(value, {}, CoinSound::BATTLE);
  else
    engine::Log::Once(engine::LogLevel::Warning, "No DataManager: dropped coins are not paid");
  if (GameplayManager* manager = GameplayManager::Current()) manager->stats.coinsPickedUp += value;
}

void DropCoin::Land() {
  // Paying comes before the release; the OnDisable that deactivation brings then finds owed_ at 0.
  PayNow();
  if (engine::Pool* pool = engine::PoolManager::Get(_poolName))
    pool->Despawn(&gameObject());
  else
    gameObject().SetActive(false);
}

}  // namespace Tavrin::GamePlay
