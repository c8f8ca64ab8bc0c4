#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/platform/StdCompat.h"

namespace engine {

struct RoutineTask;
class RoutineScheduler;

/// What a started routine waits for before it runs on.
enum class WaitKind : std::uint8_t { None, GameTime, RealTime, NextFrame, EndOfFrame, Condition };

/// Identifies a started routine, for stopping it. A default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  constexpr bool IsValid() const { return id != 0; }
  constexpr bool operator==(const RoutineHandle&) const = default;
};

/// A timed routine: a coroutine that waits with co_await on game time, real
/// time, the next frame, the end of the frame, a condition, or another routine.
/// Start it with Component::StartCoroutine; it does nothing until started.
class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    coro::coroutine_handle<> continuation;  // the routine waiting for this nested one
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();
    // Frames are recycled by size, so starting a routine once warm allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool IsValid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it nested inside the awaiting one. The hand-over to the
  // nested routine, and back when it ends, goes through the scheduler's loop rather
  // than a symmetric transfer: that needs tail calls, which not every browser's
  // WebAssembly has, and a loop keeps the stack flat on every target.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  friend class RoutineRoom;
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Room for one more routine of a kind to be alive alongside all the others:
/// its frame (and, for a routine that is started rather than awaited, its task)
/// is made now, so that a new peak of such routines during play allocates
/// nothing. Kept by the object whose routine it is, made before play (in its
/// constructor, say); the room is given back when it goes, the memory stays for
/// reuse.
class RoutineRoom {
 public:
  RoutineRoom() = default;
  /// For a routine given to StartCoroutine: a frame and a task.
  static RoutineRoom ForStarted(Routine routine) { return RoutineRoom(std::move(routine), true); }
  /// For a routine only awaited by another: a frame.
  static RoutineRoom ForAwaited(Routine routine) { return RoutineRoom(std::move(routine), false); }

  RoutineRoom(RoutineRoom&& o) noexcept
      : frameClass_(std::exchange(o.frameClass_, kNoClass)), scheduler_(std::exchange(o.scheduler_, nullptr)) {}
  RoutineRoom& operator=(RoutineRoom&& o) noexcept {
    if (this != &o) {
      Release();
      frameClass_ = std::exchange(o.frameClass_, kNoClass);
      scheduler_ = std::exchange(o.scheduler_, nullptr);
    }
    return *this;
  }
  ~RoutineRoom() { Release(); }

 private:
  static constexpr std::size_t kNoClass = SIZE_MAX;
  RoutineRoom(Routine routine, bool task);
  void Release() noexcept;

  std::size_t frameClass_ = kNoClass;
  RoutineScheduler* scheduler_ = nullptr;
};

namespace detail {
/// Records a wait on the routine's task; shared by the awaitables below.
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> condition);
}  // namespace detail

/// Waits this many seconds of game time (stands still at time scale 0).
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::GameTime, seconds, {}); }
  void await_resume() const noexcept {}
};

/// Waits this many real seconds, whatever the time scale.
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::RealTime, seconds, {}); }
  void await_resume() const noexcept {}
};

/// Waits for the next frame, after its Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::NextFrame, 0, {}); }
  void await_resume() const noexcept {}
};

/// Waits until this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::EndOfFrame, 0, {}); }
  void await_resume() const noexcept {}
};

/// Waits until the condition holds, checked once per frame after Update.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) { detail::BeginWait(h, WaitKind::Condition, 0, std::move(condition)); }
  void await_resume() const noexcept {}
};

/// Waits while the condition holds.
inline WaitUntil WaitWhile(std::function<bool()> condition) {
  return WaitUntil{[c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
