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
// Per class: frames made (free or in use; they never go back to the heap) and frames kept as room.
thread_local std::size_t madeFrames[kFrameClasses] = {};
thread_local std::size_t roomFrames[kFrameClasses] = {};
// The frame made last and its class, for a room to tell the class of the routine it is given.
thread_local void* lastFrame = nullptr;
thread_local std::size_t lastFrameClass = kFrameClasses;

void* MakeFrame(std::size_t c) {
  ++madeFrames[c];
  return ::operator new(c* kFrameGrain);
}

std::size_t FrameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t c = FrameClass(size);
  if (c >= kFrameClasses) {
    lastFrame = ::operator new(size);
    lastFrameClass = kFrameClasses;
    return lastFrame;
  }
  void* frame = freeFrames[c];
  if (frame)
    freeFrames[c] = freeFrames[c]->next;
  else
    frame = MakeFrame(c);
  lastFrame = frame;
  lastFrameClass = c;
  return frame;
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

RoutineRoom::RoutineRoom(Routine routine, bool task) {
  if (!routine.IsValid()) return;
  if (routine.handle_.address() != lastFrame || lastFrameClass >= kFrameClasses) {
    Log::Once(LogLevel::Warning, "A routine room was asked for a routine whose frame is not recycled; none kept");
    return;
  }
  const std::size_t c = lastFrameClass;
  routine = Routine{};  // its frame goes back to the free list first
  frameClass_ = c;
  // Every room of the class has a frame of its own, beside those the peak so far has made.
  if (++roomFrames[c] > madeFrames[c]) {
    auto* frame = static_cast<FreeFrame*>(MakeFrame(c));
    frame->next = freeFrames[c];
    freeFrames[c] = frame;
  }
  if (task && Engine::HasCurrent()) {
    scheduler_ = &Engine::Current().routines();
    scheduler_->KeepTaskRoom(1);
  }
}

void RoutineRoom::Release() noexcept {
  if (frameClass_ != kNoClass) --roomFrames[frameClass_];
  frameClass_ = kNoClass;
  if (scheduler_ && Engine::HasCurrent() && &Engine::Current().routines() == scheduler_) scheduler_->KeepTaskRoom(-1);
  scheduler_ = nullptr;
}

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  RoutineTask* task = p.task;
  if (p.continuation && task && !task->stopped) {
    task->current = p.continuation;
    task->handOver = true;  // the awaiting routine goes on at once
    return;
  }
  if (task) task->finished = true;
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

bool Routine::await_suspend(Handle parent) noexcept {
  promise_type& p = handle_.promise();
  p.continuation = parent;
  p.task = parent.promise().task;
  if (!p.task) {  // not started by a scheduler: run it here; its waits do nothing
    handle_.resume();
    return false;
  }
  p.task->current = handle_;
  p.task->handOver = true;
  return true;
}

namespace detail {

void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> condition) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  Engine::Current().routines().BeginWait(*task, h, kind, seconds, std::move(condition));
}

}  // namespace detail
}  // namespace engine
