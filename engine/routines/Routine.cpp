#include "engine/routines/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
namespace {

// Freed frames wait on a free list per size class, linked through their own
// first bytes; frames above the largest class go straight to the heap.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 32;  // up to 2 KiB

struct FreeFrame {
  FreeFrame* next;
};
thread_local FreeFrame* freeFrames[kFrameClasses] = {};

std::size_t FrameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t c = FrameClass(size);
  if (c >= kFrameClasses) return ::operator new(size);
  if (FreeFrame* frame = freeFrames[c]) {
    freeFrames[c] = frame->next;
    return frame;
  }
  return ::operator new(c * kFrameGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = FrameClass(size);
  if (c >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  auto* free = static_cast<FreeFrame*>(frame);
  free->next = freeFrames[c];
  freeFrames[c] = free;
}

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
