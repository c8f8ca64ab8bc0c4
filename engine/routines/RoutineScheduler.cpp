#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Accumulated frame times drift by a few ulps; a wait of exactly k frames must not take k + 1.
constexpr double kTimeEpsilon = 1e-6;
// Finished tasks kept for reuse, at most.
constexpr std::size_t kMaxSpare = 1024;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& t : tasks_) t->root = Routine{};
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.IsValid()) return {};
  std::unique_ptr<RoutineTask> owned;
  if (spare_.empty()) {
    owned = std::make_unique<RoutineTask>();
  } else {
    owned = std::move(spare_.back());
    spare_.pop_back();
    *owned = RoutineTask{};
  }
  RoutineTask& task = *owned;
  task.id = nextId_++;
  task.owner = &owner;
  task.root = std::move(routine);
  task.current = task.root.handle_;
  task.root.handle_.promise().task = &task;
  ++owner.routineCount_;
  tasks_.push_back(std::move(owned));
  Resume(task);  // runs up to its first wait, as callers expect
  return {task.id};
}

void RoutineScheduler::KeepTaskRoom(int count) {
  if (count < 0) {
    const auto given = static_cast<std::size_t>(-count);
    taskRoom_ = given > taskRoom_ ? 0 : taskRoom_ - given;
    return;
  }
  taskRoom_ += static_cast<std::size_t>(count);
  // Lists grown ahead as well, so neither a start nor a sweep grows them at a new peak.
  const auto grow = [](auto& list, std::size_t size) {
    if (list.capacity() < size) list.reserve(2 * size);
  };
  grow(tasks_, taskRoom_);
  grow(spare_, std::min(taskRoom_, kMaxSpare));
  while (tasks_.size() + spare_.size() < taskRoom_ && spare_.size() < kMaxSpare)
    spare_.push_back(std::make_unique<RoutineTask>());
}

void RoutineScheduler::BeginWait(RoutineTask& task, coro::coroutine_handle<> h, WaitKind kind, double seconds,
                                 std::function<bool()> condition) {
  task.current = h;
  task.wait = kind;
  task.frameRequested = time_.frameCount;
  task.condition = std::move(condition);
  if (kind == WaitKind::GameTime) task.until = time_.time + seconds;
  if (kind == WaitKind::RealTime) task.until = time_.unscaledTime + seconds;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  task.wait = WaitKind::None;
  do {
    task.handOver = false;
    task.current.resume();
  } while (task.handOver && !task.stopped);
  task.running = false;
  if (task.finished || task.stopped) Release(task);
}

void RoutineScheduler::Release(RoutineTask& task) {
  if (task.running) {
    task.stopped = true;  // freed once it reaches its next wait
    return;
  }
  if (task.root.IsValid() || !task.finished) {
    task.finished = true;
    if (Component* owner = task.owner.Get(); owner && owner->routineCount_ > 0) --owner->routineCount_;
    Routine frame = std::move(task.root);  // destroyed last: its locals' destructors may stop others
    task.condition = nullptr;
    needsSweep_ = true;
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle.IsValid()) return;
  for (auto& t : tasks_)
    if (t->id == handle.id) {
      if (!t->finished) Release(*t);
      return;
    }
}

void RoutineScheduler::StopAll(Component& owner) {
  const ObjectId id = owner.Id();
  for (std::size_t i = 0; i < tasks_.size() && owner.routineCount_ > 0; ++i)
    if (RoutineTask& t = *tasks_[i]; !t.finished && t.owner.Id() == id) Release(t);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const auto& t) { return t->id == handle.id && !t->finished && !t->stopped; });
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished && !t->stopped; }));
}

bool RoutineScheduler::IsDue(const RoutineTask& t, bool endOfFrame) const {
  if (t.finished || t.stopped || t.running) return false;
  if (endOfFrame) return t.wait == WaitKind::EndOfFrame;
  if (t.wait == WaitKind::EndOfFrame || time_.frameCount <= t.frameRequested) return false;
  switch (t.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameTime: return time_.time + kTimeEpsilon >= t.until;
    case WaitKind::RealTime: return time_.unscaledTime + kTimeEpsilon >= t.until;
    case WaitKind::Condition: return !t.condition || t.condition();
    default: return false;
  }
}

void RoutineScheduler::ResumeAfterUpdate() {
  // Each routine is visited once; routines started during the pass wait for the next.
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (IsDue(*tasks_[i], false)) Resume(*tasks_[i]);
  Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (IsDue(*tasks_[i], true)) Resume(*tasks_[i]);
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (!needsSweep_) return;
  needsSweep_ = false;
  // Finished tasks are kept (up to a limit) so starting routines in a busy frame allocates nothing.
  auto kept = tasks_.begin();
  for (auto& t : tasks_) {
    if (!(t->finished && !t->running && !t->root.IsValid()))
      *kept++ = std::move(t);
    else if (spare_.size() < kMaxSpare)
      spare_.push_back(std::move(t));
  }
  tasks_.erase(kept, tasks_.end());
}

}  // namespace engine
