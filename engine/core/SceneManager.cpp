/*
 * Changes scenes through a single pending operation. LoadScene runs the load steps itself, while
 * LoadSceneAsync leaves them to EndOfFrame, which does one per call. Both end in Activate, which
 * destroys the active scene's objects and builds the next scene. The persistent scene takes no
 * part in that and is emptied only by UnloadAll.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

SceneManager::SceneManager(World*& world, TimeState& time)
    : world_(world),
      time_(time),
      active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, SceneDefinition definition) {
  definitions_[name] = std::move(definition);
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene \"{0}\" is not registered", name);
    return false;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  // With the steps counted as done, EndOfFrame goes straight to activation.
  op->stepsDone_ = definitions_[name].loadSteps.size();  // a direct load does its steps at once
  for (auto& step : definitions_[name].loadSteps) step();
  pending_ = op;
  if (!inFrame_) EndOfFrame();
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  // One load at a time: while one is pending, the caller gets that operation whatever name it
  // asked for.
  if (pending_) return pending_;
  if (!HasScene(name)) {
    Log::Error("Scene \"{0}\" is not registered", name);
    return nullptr;
  }
  pending_ = std::make_shared<AsyncOperation>();
  pending_->sceneName_ = name;
  return pending_;
}

void SceneManager::EndOfFrame() {
  if (!pending_) return;
  AsyncOperation& op = *pending_;
  const auto& steps = definitions_[op.sceneName_].loadSteps;
  if (op.stepsDone_ < steps.size()) {
    steps[op.stepsDone_++]();
    // Three steps give 0.3, 0.6 and 0.9; the last tenth is left for activation, which comes a call
    // later at the earliest.
    op.progress_ = 0.9f * static_cast<float>(op.stepsDone_) / static_cast<float>(steps.size());
    return;
  }
  op.progress_ = 0.9f;
  // The operation stays pending and is asked again on each call until activation is allowed.
  if (!op.allowSceneActivation) return;
  // Taken out first, so that build or a sceneLoaded callback can request another load without it
  // being lost.
  auto finished = std::move(pending_);
  Activate(finished->sceneName_);
  finished->progress_ = 1;
  finished->done_ = true;
}

void SceneManager::Activate(const std::string& name) {
  time_.timeScale = 1;  // a scene change always resumes normal time
  // A copy, since destroying a root may change the scene's own list.
  std::vector<GameObject*> roots = active_->roots();
  for (GameObject* root : roots) world_->DestroyImmediate(root);
  // Replaced only after its objects are gone, as they hold plain pointers to it, and before build,
  // so that CreateGameObject already targets the new scene.
  active_ = std::make_unique<Scene>(name);
  definitions_[name].build(*active_);
  for (auto& callback : sceneLoaded) callback(*active_);
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  if (&root->scene() == persistent_.get()) return;
  // Must come before SetSceneRecursive, while the root still names the scene it is leaving.
  std::erase(root->scene().roots_, root);
  persistent_->roots_.push_back(root);
  root->SetSceneRecursive(*persistent_);
}

void SceneManager::UnloadAll() {
  // The active scene goes first, so its objects can still reach the persistent ones in their last
  // hooks.
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    std::vector<GameObject*> roots = scene->roots();
    for (GameObject* root : roots) world_->DestroyImmediate(root);
  }
}

}  // namespace engine
