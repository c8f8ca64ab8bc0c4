#include "engine/app/HeadlessApp.h"

#include "engine/log/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void HeadlessApp::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_.Frame(step_);
}

void HeadlessApp::RunSeconds(double seconds) {
  const double end = engine_.time().unscaledTime + seconds - 1e-9;
  while (engine_.time().unscaledTime < end) engine_.Frame(step_);
}

bool HeadlessApp::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    engine_.Frame(step_);
  }
  return condition();
}

void HeadlessApp::Tap(Vec2 position) {
  Press(position);
  engine_.Frame(step_);
  Release(position);
  engine_.Frame(step_);
}

RenderSystem& HeadlessApp::EnableRendering(int width, int height) {
  if (RenderSystem* existing = engine_.GetSystem<RenderSystem>()) return *existing;
  return RenderSystem::AttachOffscreen(engine_, width, height);
}

bool HeadlessApp::SaveScreenshot(const std::string& file) {
  RenderSystem& render = EnableRendering();
  if (!render.offscreen()) {
    Log::Error("Screenshot {0}: the engine draws to a window, not off-screen", file);
    return false;
  }
  render.DrawFrame();
  return render.offscreen()->SavePng(file);
}

}  // namespace engine
