#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/CallbackList.h"
#include "engine/core/Component.h"

namespace engine {

/// A small state machine of named states driven by named triggers, for the
/// looks of screens and of the wall ("Hit", "Normal", "Immortal"). A trigger
/// switches at once when a transition from the current state (or from any
/// state) takes it, and is dropped otherwise. A state may last a while and
/// then move on by itself. Runs on game time unless `useRealTime`.
class Animator : public Component {
 public:
  struct State {
    std::string name;
    float duration = 0;  // seconds; 0 stays until a trigger
    std::string next;    // where it goes when its time is up
    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void(float progress)> onUpdate;  // every frame: 0..1 through the state, 0 while it just stays
  };

  bool useRealTime = false;
  float speed = 1;
  /// Told with the new state's name after every change.
  CallbackList<const std::string&> stateChanged;

  /// Adds a state; the first one added is where the machine starts.
  Animator& AddState(State state);
  /// A trigger that leads from `from` to `to`; an empty `from` means from any state.
  Animator& AddTransition(std::string from, std::string trigger, std::string to);

  void SetTrigger(std::string_view trigger);
  /// Jumps to a state, whatever the transitions say. False (logged) for an unknown name.
  bool Play(std::string_view state);

  const std::string& currentState() const;
  float stateTime() const { return stateTime_; }

  void Start() override;
  void Update() override;

 private:
  struct Transition {
    std::string from, trigger, to;
  };
  /// The state's index, or states_.size() for none.
  std::size_t FindState(std::string_view name) const;
  void Enter(std::size_t index);
  void EnsureStarted();

  std::deque<State> states_;  // stays put while callbacks add states
  std::vector<Transition> transitions_;
  std::size_t current_ = 0;
  bool started_ = false;
  float stateTime_ = 0;
};

}  // namespace engine
