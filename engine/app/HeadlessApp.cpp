/*
 * Steps the engine by hand at a fixed frame length, with helpers for waiting, tapping and taking
 * screenshots.
 */
#include "engine/app/HeadlessApp.h"

#include "engine/app/SdlTextEvents.h"
#include "engine/log/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void HeadlessApp::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

void HeadlessApp::Step() {
  FeedQueuedTextEvents(engine_.input().text());  // what a test typed with SDL_PushEvent
  engine_.Frame(step_);
}

void HeadlessApp::RunSeconds(double seconds) {
  // The tiny slack keeps rounding in the summed frame times from costing an extra frame.
  const double end = engine_.time().unscaledTime + seconds - 1e-9;
  while (engine_.time().unscaledTime < end) Step();
}

// The condition is tested before each frame and once after the last, so a limit of 0 still tests
// it once.
bool HeadlessApp::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

void HeadlessApp::Tap(Vec2 position) {
  Press(position);
  Step();
  Release(position);
  Step();
}

RenderSystem& HeadlessApp::EnableRendering(int width, int height) {
  // The requested size counts only when rendering is first turned on.
  if (RenderSystem* existing = engine_.GetSystem<RenderSystem>()) return *existing;
  return RenderSystem::AttachOffscreen(engine_, width, height);
}

bool HeadlessApp::SaveScreenshot(const std::string& file) {
  // Without earlier rendering this attaches a surface of the default size, which then stays
  // attached.
  RenderSystem& render = EnableRendering();
  if (!render.offscreen()) {
    Log::Error("Screenshot {0}: the engine draws to a window, not off-screen", file);
    return false;
  }
  render.DrawFrame();
  return render.offscreen()->SavePng(file);
}

}  // namespace engine
