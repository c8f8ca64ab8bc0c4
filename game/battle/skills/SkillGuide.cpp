/*
 * Carries a guide from opening to cast. ShowGuide stores the release action and activates the
 * object, Update hands the held finger's world point to the subclass's Aim, and the lift ends in
 * OnGuideRelease. Both closing paths here drop the stored action, so it can't run on a later
 * opening.
 */
#include "game/battle/skills/SkillGuide.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/GameplayManager.h"

namespace Tavrin::GamePlay {
namespace {

const engine::Camera* BattleCamera() {
  if (const GameplayManager* manager = GameplayManager::Current())
    if (const engine::Camera* camera = manager->mainCam.Get()) return camera;
  return engine::Camera::Main();
}

}  // namespace

void SkillGuide::ShowGuide(std::function<void()> releaseAction) {
  if (GameplayManager* manager = GameplayManager::Current()) manager->SetTimeScale(SLOW_MOTION, -1);
  _releaseAction = std::move(releaseAction);
  _showGuide = true;
  aimed_ = false;
  gameObject().SetActive(true);
}

void SkillGuide::OnGuideRelease() {
  _showGuide = false;
  if (castOnlyWhenAimed && !aimed_) {
    _releaseAction = nullptr;
    gameObject().SetActive(false);
    return;
  }
  // Forgotten before it runs: one release, one cast.
  if (std::function<void()> action = std::exchange(_releaseAction, nullptr)) action();
  // After the action, so the cast itself still starts in slow motion with the guide active.
  if (GameplayManager* manager = GameplayManager::Current()) manager->ResetTimeScale();
  gameObject().SetActive(false);
}

void SkillGuide::Reset() {
  _showGuide = false;
  _releaseAction = nullptr;
  gameObject().SetActive(false);
}

void SkillGuide::Update() {
  if (!_showGuide) return;
  const engine::Input& input = engine::Engine::Current().input();
  // Read every frame rather than from a control, so a finger lifted over a button still casts.
  if (input.GetPointerUp()) return OnGuideRelease();
  // A finger resting on a control neither moves the aim nor counts as having aimed.
  if (!input.GetPointer() || engine::ui::EventSystem::IsPointerOverControl()) return;
  const engine::Camera* camera = BattleCamera();
  if (!camera) return;
  const engine::Vec3 p = camera->ScreenToWorld(input.PointerPosition());
  // Set only once a camera has given a world point.
  aimed_ = true;
  Aim({p.x, p.y, 0});
}

}  // namespace Tavrin::GamePlay
