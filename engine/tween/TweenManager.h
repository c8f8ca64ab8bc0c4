#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenRecord;
namespace tweening {
struct SequenceItem;
}

/// Runs every live tween; the frame loop advances it once per frame, after the
/// routines and before LateUpdate.
///
/// Tweens live in a table of fixed-size pages (records never move, so
/// callbacks may make and kill tweens freely) with a free list; handles are
/// slot + generation. A frame walks the live tweens in the order they were
/// made, about one setter call each, and allocates nothing (some 25 ns a float
/// tween in an optimised build: see bench_tween). Killed tweens are
/// freed at the end of Advance. A tween starts in the frame after it is made
/// (or that same frame, when made before the tweens advance) and reads its
/// start value then, after its delay.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// From the getter's value at the start to `to` over `seconds`.
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds);
  Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float seconds);
  Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float seconds);
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float seconds);

  /// Swings out by `punch` and back, `vibrato` swings a second, each one
  /// `elasticity` (0..1) as far past the start on the far side; ends exactly on the start value.
  Tween Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float seconds,
              int vibrato = 10, float elasticity = 1);
  /// Jitters in the x/y plane by up to `strength`, `vibrato` moves a second, each
  /// turning back within `randomness` degrees (0..180) of straight back; with
  /// `fadeOut` the moves shrink towards the end. Ends exactly on the start value.
  Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 strength, float seconds,
              int vibrato = 10, float randomness = 90, bool fadeOut = true);
  /// The same on a single number (an angle): swings to alternate sides, each
  /// shortened at random by up to randomness/180 of its length.
  Tween Shake(std::function<float()> getter, std::function<void(float)> setter, float strength, float seconds,
              int vibrato = 10, float randomness = 90, bool fadeOut = true);

  /// Counts from `from` to `to` over `seconds`, calling back with each new whole number; the last is `to`.
  Tween Counter(int from, int to, float seconds, std::function<void(int)> onValue);

  Sequence NewSequence();

  /// Kills every tween with this target and returns how many. With `complete`
  /// they first jump to their end and OnComplete fires; those inside a
  /// sequence are only killed (the sequence runs on without them).
  int Kill(const Object* target, bool complete = false);
  int Kill(const void* target, bool complete = false);
  /// A transform stands for its game object.
  int Kill(const Transform* target, bool complete = false);

  /// Tweens made and not yet finished or killed, those inside sequences included.
  std::size_t ActiveCount() const;

  void Advance(float deltaTime, float unscaledDeltaTime);

 private:
  friend class Tween;
  friend class Sequence;

  template <class T>
  Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T to, float seconds);
  template <class T>
  Tween MakeKeys(std::function<T()> getter, std::function<void(T)> setter, std::vector<T> offsets, float seconds,
                 std::string_view what);

  // Storage.
  TweenRecord& Rec(std::uint32_t index) const;
  TweenRecord* Find(TweenId id) const;  // nullptr for a finished, killed or unknown tween
  std::uint32_t Create(float seconds, std::string_view what);
  Tween Handle(std::uint32_t index);
  void KillRecord(std::uint32_t index);
  void FreeRecord(std::uint32_t index);
  void Sweep();
  int KillWhere(const std::function<bool(const TweenRecord&)>& match, bool complete);
  /// Warns (once per kind of mistake) when a setter cannot apply; true when it may go on.
  bool CheckNotNested(const TweenRecord& r, std::string_view what) const;
  bool CheckNotStarted(const TweenRecord& r, std::string_view what) const;

  // Handle operations.
  void CompleteRecord(std::uint32_t index);
  void RestartRecord(std::uint32_t index);
  void Place(TweenId sequence, const Tween& tween, double at, bool join, std::string_view how);
  void PlaceCallback(TweenId sequence, double at, std::function<void()> callback, std::string_view how);

  // The timeline (TweenTimeline.cpp).
  void Render(std::uint32_t index, double time);
  void RenderSequence(std::uint32_t index, double local);
  bool RenderSequenceLoop(std::uint32_t index, int loop, double fromPos, double toPos, bool includeFrom);
  bool RenderChild(std::uint32_t sequence, std::size_t item, double local);
  void ShowStart(std::uint32_t index);
  void Apply(TweenRecord& r, int loop, double position);

  static constexpr std::uint32_t kPageShift = 8;  // 256 records a page
  static constexpr std::uint32_t kPageSize = 1u << kPageShift;

  std::vector<std::unique_ptr<TweenRecord[]>> pages_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::uint32_t> free_;
  // Item lists of freed sequences, kept so a new sequence's placements allocate nothing.
  std::vector<std::vector<tweening::SequenceItem>> spareItems_;
  std::vector<std::uint32_t> order_;  // top-level tweens in the order they were made
  std::size_t activeCount_ = 0;
  bool needsSweep_ = false;
};

}  // namespace engine
