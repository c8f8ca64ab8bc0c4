/*
 * Drives the frame loop and backs the free functions and Time calls that need no engine argument.
 * Frame sets the clocks first, so the fixed steps, hooks, routines and tweens after it read the
 * same times; destroyed objects are freed near the end, on both sides of a possible scene change.
 * The free functions find their engine through one global pointer, which construction and
 * destruction move.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {
namespace {
// Engines nest: a new one remembers the one it replaced and puts it back when destroyed, so they
// must be destroyed in reverse order of construction.
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 10;  // past this the game slows down instead of spiralling
}  // namespace

Engine::Engine() : previous_(g_current) {
  g_current = this;
  // The scene is looked up on each call rather than captured, because a scene change replaces the
  // active Scene object.
  world_ = std::make_unique<World>(routines_, [this]() -> Scene& { return scenes_.GetActiveScene(); });
  // scenes_ is built before the world and holds a reference to this pointer, so it can reach the
  // world only from here on.
  worldPtr_ = world_.get();
}

Engine::~Engine() {
  // Objects go first, while every service they may touch in OnDestroy still exists.
  scenes_.UnloadAll();
  world_.reset();
  systems_.clear();
  // Restored last, so that Destroy() and the other facades still reach this engine while its
  // objects are torn down.
  g_current = previous_;
}

// Dereferenced unchecked: the caller must know that an engine exists, or use Running() instead.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

Engine* Engine::Running(std::string_view facade) {
  if (!g_current)
    Log::Once(LogLevel::Error, fmt::format("{0} was called before an engine runs; it does nothing", facade));
  return g_current;
}

void Engine::Frame(float unscaledDelta) {
  // A negative delta becomes 0 and a long stall is cut to the maximum, so the game clocks may fall
  // behind real time.
  unscaledDelta = std::clamp(unscaledDelta, 0.0f, TimeState::kMaximumDeltaTime);
  // While this is set, LoadScene leaves the swap to EndOfFrame instead of destroying objects whose
  // hooks are running.
  scenes_.SetInFrame(true);
  time_.frameCount++;
  time_.unscaledDeltaTime = unscaledDelta;
  // The scale is read once: a hook that changes it affects the delta from the next frame on.
  time_.deltaTime = unscaledDelta * time_.timeScale;
  time_.unscaledTime += unscaledDelta;
  time_.time += time_.deltaTime;

  RunFixedSteps();
  world_->RunStartAndUpdate();
  routines_.ResumeAfterUpdate();
  tweens_.Advance(time_.deltaTime, time_.unscaledDeltaTime);
  world_->RunLateUpdate();
  // By index: a system may be added on first use from inside another's hook.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate();
  // A loop of its own, so the systems finish AfterUpdate before the first one draws.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
  routines_.ResumeEndOfFrame();
  // Unscaled time, so delayed messages still arrive while timeScale is 0.
  messenger_.DeliverDue(time_.unscaledTime);
  pools_.Tick(time_.unscaledTime);
  world_->FlushDestroyed();
  scenes_.EndOfFrame();
  // The scene change runs more hooks, and this frees what they asked to destroy.
  world_->FlushDestroyed();
  input_.EndFrame();
  scenes_.SetInFrame(false);
}

void Engine::ApplicationPause(bool paused) {
  if (paused == applicationPaused_ || applicationQuit_) return;
  applicationPaused_ = paused;
  world_->RunApplicationPause(paused);
}

void Engine::ApplicationQuit() {
  if (applicationQuit_) return;
  // Set before the hooks run, so a hook that quits again returns at once.
  applicationQuit_ = true;
  world_->RunApplicationQuit();
}

// Spends scaled time in whole steps and carries the rest over: if the step were 0.02 s, 0.05 s
// would give two steps and leave 0.01 s for the next frame.
void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const float step = TimeState::kFixedDeltaTime;
  int steps = 0;
  // Makes Time::DeltaTime answer with the fixed step inside FixedUpdate and FixedStep.
  time_.inFixedStep = true;
  // The small tolerance lets a step run now when rounding left the sum a hair short of it.
  while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    ++steps;
    world_->RunFixedUpdate();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(step);
  }
  // At the cap the backlog is dropped; otherwise a slow frame would make the next ones slow too.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
  time_.inFixedStep = false;
}

Vec2 CanvasSize() {
  // Asks HasCurrent rather than Running, so the fallback size logs no error.
  const float height = Engine::HasCurrent() ? Engine::Current().input().canvasHeight() : Input::kCanvasMinHeight;
  return {Input::kCanvasWidth, height};
}

GameObject* CreateGameObject(std::string name, GameObject* parent) {
  Engine* engine = Engine::Running("CreateGameObject");
  return engine ? engine->world().CreateObject(std::move(name), parent) : nullptr;
}

// ---- Time facade: without an engine, reads give a still clock and writes do nothing ----
namespace {
TimeState* Clocks(std::string_view facade) {
  Engine* engine = Engine::Running(facade);
  return engine ? &engine->time() : nullptr;
}
const TimeState& Read(std::string_view facade) {
  // Static, so the returned reference stays valid after the call.
  static const TimeState still{};
  const TimeState* t = Clocks(facade);
  return t ? *t : still;
}
}  // namespace

float Time::DeltaTime() {
  const TimeState& t = Read("Time::DeltaTime");
  return t.inFixedStep ? TimeState::kFixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return Read("Time::UnscaledDeltaTime").unscaledDeltaTime; }
float Time::TimeScale() { return Read("Time::TimeScale").timeScale; }
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so game time can stop but never run backwards.
  if (TimeState* t = Clocks("Time::SetTimeScale")) t->timeScale = std::max(0.0f, scale);
}
double Time::GameTime() { return Read("Time::GameTime").time; }
double Time::RealTime() { return Read("Time::RealTime").unscaledTime; }
std::uint64_t Time::FrameCount() { return Read("Time::FrameCount").frameCount; }
int Time::TargetFrameRate() { return Read("Time::TargetFrameRate").targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
  if (TimeState* t = Clocks("Time::SetTargetFrameRate")) t->targetFrameRate = framesPerSecond;
}

}  // namespace engine
