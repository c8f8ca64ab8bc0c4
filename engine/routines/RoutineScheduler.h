#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class Component;
struct TimeState;

/// One started routine: its owner, the coroutine that is waiting (the
/// innermost nested one) and what it waits for.
struct RoutineTask {
  std::uint64_t id = 0;
  Ref<Component> owner;
  Routine root;
  coro::coroutine_handle<> current;
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::uint64_t frameRequested = 0;
  std::function<bool()> condition;
  bool running = false;
  bool handOver = false;  // `current` changed to a nested routine or back to its caller: resume it
  bool finished = false;
  bool stopped = false;
};

/// Runs every started routine at the frame's resume points.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  /// Stopping a finished or unknown routine does nothing.
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const;

  /// After Update: routines waiting on time, the next frame or a condition.
  void ResumeAfterUpdate();
  /// After drawing: routines waiting for the end of the frame.
  void ResumeEndOfFrame();

  /// Keeps (or, with a negative count, gives back) room for routines started
  /// at once: tasks are made now, so starting that many allocates nothing.
  void KeepTaskRoom(int count);

  // Called by the awaitables.
  void BeginWait(RoutineTask& task, coro::coroutine_handle<> h, WaitKind kind, double seconds,
                 std::function<bool()> condition);

 private:
  void Resume(RoutineTask& task);
  void Release(RoutineTask& task);
  void Sweep();
  bool IsDue(const RoutineTask& task, bool endOfFrame) const;

  const TimeState& time_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<std::unique_ptr<RoutineTask>> spare_;  // finished tasks kept for reuse
  std::size_t taskRoom_ = 0;                         // tasks kept as room (RoutineRoom)
  std::uint64_t nextId_ = 1;
  bool needsSweep_ = false;
};

}  // namespace engine
