/*
 * Runs the wall's health from battle start to defeat or revival. Reset fills the health and picks
 * the normal or invulnerable state, TakeHit lowers it and ends the game at zero, and two timed
 * routines drive the animator triggers. The flags those routines set also decide whether a hit
 * counts and whether its flash plays.
 */
#include "game/battle/wall/BaseWallController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/wall/WallHPBar.h"
#include "game/data/DataManager.h"

namespace Tavrin::GamePlay {
namespace {

// Without loaded data the level counts as 1, so the wall still gets 25 extra health.
int PlayerLevel() {
  const DataManager* data = DataManager::Current();
  return data ? data->userBasicData.curLevel : 1;
}

}  // namespace

void BaseWallController::Awake() {
  Claim(this);
  if (!sprite) sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  box_ = gameObject().GetComponent<engine::BoxCollider2D>();
  const GameplayManager* manager = GameplayManager::Current();
  const engine::Camera* camera = manager && manager->mainCam ? manager->mainCam.Get() : engine::Camera::Main();
  // 0.2 world units above the view's bottom edge, which is -orthographicSize on every screen.
  if (camera) transform().localPosition.y = -std::abs(camera->orthographicSize - 0.2f);
}

void BaseWallController::Start() { Reset(false); }

void BaseWallController::OnDestroy() { Release(this); }

void BaseWallController::Reset(bool revive) {
  // A base of 500 at level 4 gives 500 + 25 * 4 = 600.
  maxHP = curHP = baseInfo.hp + 25 * PlayerLevel();
  if (WallHPBar* bar = hpBar.Get()) bar->UpdateHPBar(curHP, curHP);
  State = UnitState::ALIVE;
  if (revive) {
    DoImmortal();
    return;
  }
  _isImmortal = false;
  Fire(_triggerNormal);
}

void BaseWallController::DoImmortal() {
  // Ends any earlier invulnerability routine as well, so its timer cannot cut the new spell short.
  StopAllCoroutines();
  _isTakingHit = false;  // a hit flash cut short must not block the next one
  StartCoroutine(IEImmortal());
}

engine::Routine BaseWallController::IEImmortal() {
  _isImmortal = true;
  Fire(_triggerImortal);
  co_await engine::WaitForSeconds{_immortalDuration};
  _isImmortal = false;
  Fire(_triggerNormal);
}

void BaseWallController::TakeHit(const Data::HitDamage& damage) {
  GameplayManager* manager = GameplayManager::Current();
  if (State == UnitState::DEAD || !manager || manager->State != GameState::PLAYING || _isImmortal) return;
  manager->ShowDmgWarning();
  curHP = std::max(0, curHP - damage.amount);
  TakeHitFX();
  if (WallHPBar* bar = hpBar.Get()) bar->UpdateHPBar(curHP, maxHP);
  if (curHP <= 0) {
    // Marked dead before the game-over call, so later hits stop at the check above.
    State = UnitState::DEAD;
    manager->SetGameOver();
  }
}

void BaseWallController::TakeHitFX() {
  // Hits during a running flash still cost health but do not restart it.
  if (!_isTakingHit) StartCoroutine(IETakeHitFX());
}

engine::Routine BaseWallController::IETakeHitFX() {
  _isTakingHit = true;
  Fire(_triggerHit);
  co_await engine::WaitForSeconds{0.5};
  _isTakingHit = false;
  Fire(_triggerNormal);
}

std::optional<float> BaseWallController::TopY() const {
  const engine::BoxCollider2D* box = box_.Get();
  if (!box) return std::nullopt;
  const engine::Transform& t = transform();
  // The box's offset and half height are in local units, so both are scaled before the world
  // position is added.
  return t.GetPosition().y + (box->offset().y + box->size().y * 0.5f) * t.GetLossyScale().y;
}

int BaseWallController::GetStarFromHP() const {
  if (curHP <= 0) return 0;
  // Cast before dividing, since whole numbers would give 0 for any damaged wall. With 500 at most,
  // 450 left earns three stars and 449 two.
  const float r = static_cast<float>(curHP) / static_cast<float>(maxHP);
  if (r >= 0.9f) return 3;
  if (r >= 0.65f) return 2;
  return 1;
}

void BaseWallController::Fire(const std::string& trigger) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

}  // namespace Tavrin::GamePlay
