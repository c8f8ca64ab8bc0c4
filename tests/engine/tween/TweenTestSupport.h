#pragma once
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

/// A headless engine at a fixed step, and helpers to tween plain variables.
struct Fixture {
  explicit Fixture(float step = 0.1f) : app(step) {}
  engine::HeadlessApp app;
  std::vector<std::string> trace;

  static engine::Tween FloatTo(float& value, float to, float seconds) {
    return engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, seconds)
        .SetEase(engine::Ease::Linear);
  }
  /// A callback that writes `what` into the trace.
  std::function<void()> Note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }
};

}  // namespace tweentest
