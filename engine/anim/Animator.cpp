/*
 * Runs the state machine by keeping an index into the list of states and the time spent in the
 * current one. Triggers, direct jumps and expired durations all go through Play, which finds the
 * name, and then Enter, which makes the switch and runs the callbacks. The first state is entered
 * lazily, by Start, Update or the first trigger, whichever comes first.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

Animator& Animator::AddState(State state) {
  // A duplicate is still stored, but lookups by name stop at the earlier one.
  if (FindState(state.name) < states_.size())
    Log::Warning("Animator on \"{0}\": state \"{1}\" added twice", gameObject().name, state.name);
  states_.push_back(std::move(state));
  return *this;
}

Animator& Animator::AddTransition(std::string from, std::string trigger, std::string to) {
  transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
  return *this;
}

std::size_t Animator::FindState(std::string_view name) const {
  auto it = std::find_if(states_.begin(), states_.end(), [name](const State& s) { return s.name == name; });
  return static_cast<std::size_t>(it - states_.begin());
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return started_ ? states_[current_].name : none;
}

void Animator::EnsureStarted() {
  if (started_ || states_.empty()) return;
  Enter(0);
}

void Animator::Enter(std::size_t index) {
  // The old state's exit runs while it is still current; the first entry has none to leave.
  // Entering the current state again also runs its exit and enter and restarts its time.
  if (started_ && states_[current_].onExit) states_[current_].onExit();
  started_ = true;
  current_ = index;
  stateTime_ = 0;
  if (states_[index].onEnter) states_[index].onEnter();
  stateChanged.Invoke(states_[index].name);
}

void Animator::SetTrigger(std::string_view trigger) {
  EnsureStarted();
  bool known = false;
  for (const Transition& t : transitions_) {
    if (t.trigger != trigger) continue;
    // Marked before the state check, so a trigger that merely doesn't apply now is dropped
    // silently.
    known = true;
    if (!started_ || (!t.from.empty() && t.from != states_[current_].name)) continue;
    Play(t.to);
    // Leaves at once: the first fitting transition wins, and callbacks run by Play may have grown
    // the vector being looped over.
    return;
  }
  if (!known)
    Log::Once(LogLevel::Warning,
              fmt::format("Animator on \"{0}\": no transition takes the trigger \"{1}\"", gameObject().name, trigger));
}

bool Animator::Play(std::string_view state) {
  const std::size_t found = FindState(state);
  if (found == states_.size()) {
    Log::Warning("Animator on \"{0}\": no state \"{1}\"", gameObject().name, state);
    return false;
  }
  Enter(found);
  return true;
}

void Animator::Start() { EnsureStarted(); }

void Animator::Update() {
  EnsureStarted();
  if (!started_) return;
  // A negative speed counts as 0, so time never runs backwards.
  stateTime_ += (useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * std::max(speed, 0.0f);
  // A callback may switch to another state: look again after it.
  const std::size_t now = current_;
  const float duration = states_[now].duration;
  if (states_[now].onUpdate) states_[now].onUpdate(duration > 0 ? std::min(stateTime_ / duration, 1.0f) : 0.0f);
  // A callback that re-entered this same state is caught by the time test, as its time is 0 again.
  // Without a next state, an expired one stays at progress 1.
  if (current_ != now || duration <= 0 || stateTime_ < duration || states_[now].next.empty()) return;
  const std::string next = states_[now].next;
  Play(next);
}

}  // namespace engine
