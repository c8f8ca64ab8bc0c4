#include "engine/routines/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  RoutineTask* task = p.task;
  if (p.continuation && task && !task->stopped) {
    task->current = p.continuation;
    return p.continuation;  // the awaiting routine goes on at once
  }
  if (task) task->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine stopped by an error: {0}", e.what());
  } catch (...) {
    Log::Error("Routine stopped by an unknown error");
  }
  if (task) task->stopped = true;  // the whole chain of nested routines ends
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& p = handle_.promise();
  p.continuation = parent;
  p.task = parent.promise().task;
  if (p.task) p.task->current = handle_;
  return handle_;
}

namespace detail {

void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> condition) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  Engine::Current().routines().BeginWait(*task, h, kind, seconds, std::move(condition));
}

}  // namespace detail
}  // namespace engine
