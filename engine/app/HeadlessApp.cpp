#include "engine/app/HeadlessApp.h"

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

}  // namespace engine
