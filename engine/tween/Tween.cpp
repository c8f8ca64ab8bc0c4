/*
 * Implements the chainable handles through which callers configure and control tweens and
 * sequences. A handle holds only a manager and an id; every call looks the record up again, and
 * when there is none the call does nothing and the chain goes on. Simple settings are written
 * straight into the record, while completing, killing, restarting and placing go through the
 * manager. Settings that must not change late are guarded by the manager's nested and started
 * checks.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

using namespace tweening;

namespace {

// Separates tracks that animate a value from the other kinds. Used with if constexpr, it keeps
// code that needs the relative flag or MakeFrom from being compiled for tracks without them.
template <class Track>
constexpr bool kIsValue = std::is_same_v<Track, ValueTrack<float>> || std::is_same_v<Track, ValueTrack<Vec2>> ||
                          std::is_same_v<Track, ValueTrack<Vec3>> || std::is_same_v<Track, ValueTrack<Color>>;

}  // namespace

// The pointer is for use within one call and is not kept, since the record can be gone by the
// next.
TweenRecord* Tween::Get() const { return manager_ ? manager_->Find(id_) : nullptr; }

Tween& Tween::SetEase(Ease ease) {
  TweenRecord* r = Get();
  if (!r) return *this;
  if (r->IsSequence()) {
    Log::Warning("A sequence has no ease; SetEase ignored");
  } else if (ease > Ease::InOutBounce) {
    Log::Warning("SetEase was given an unknown curve {0}; the ease is unchanged", static_cast<int>(ease));
  } else {
    r->ease = ease;
    // Drops a custom curve set earlier, so the last SetEase call decides.
    r->customEase = nullptr;
  }
  return *this;
}

// Leaves the enumerated ease in the record untouched. An empty function is refused because calling
// one throws.
Tween& Tween::SetEase(EaseFunction curve) {
  TweenRecord* r = Get();
  if (!r) return *this;
  if (r->IsSequence())
    Log::Warning("A sequence has no ease; SetEase ignored");
  else if (!curve)
    Log::Warning("SetEase was given an empty curve; the ease is unchanged");
  else
    r->customEase = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenRecord* r = Get();
  // If either check fails the old delay stays, and the new value is not even examined.
  if (r && manager_->CheckNotNested(*r, "SetDelay") && manager_->CheckNotStarted(*r, "SetDelay"))
    r->delay = CheckSeconds(seconds, "SetDelay");
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenRecord* r = Get();
  if (!r || !manager_->CheckNotNested(*r, "SetLoops") || !manager_->CheckNotStarted(*r, "SetLoops")) return *this;
  // What gets stored is either -1 or at least 1: both 0 and -3 become 1.
  if (loops == 0 || loops < -1) {
    Log::Warning("SetLoops takes a count of 1 or more, or -1 for endless, not {0}; it plays once", loops);
    loops = 1;
  }
  if (type == LoopType::Incremental && r->IsSequence()) {
    Log::Warning("A sequence cannot loop incrementally; it restarts instead");
    type = LoopType::Restart;
  }
  r->loops = loops;
  r->loopType = type;
  return *this;
}

// Has no started check, so the clock can be switched while the tween runs. The same holds for
// SetStepRate.
Tween& Tween::SetUpdate(bool unscaledTime) {
  if (TweenRecord* r = Get(); r && manager_->CheckNotNested(*r, "SetUpdate")) r->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetStepRate(float stepsPerSecond) {
  TweenRecord* r = Get();
  if (!r || !manager_->CheckNotNested(*r, "SetStepRate")) return *this;
  // Written as a negated comparison so that NaN is refused too, as every comparison with NaN is
  // false.
  if (!(stepsPerSecond >= 0) || stepsPerSecond > 1e6f) {
    Log::Warning("SetStepRate takes steps a second, 0 or more, not {0}; it moves every frame", stepsPerSecond);
    stepsPerSecond = 0;
  }
  // Stored as seconds per step: 20 steps a second gives 0.05. Zero stays zero, which means no
  // stepping and avoids the division.
  r->stepSeconds = stepsPerSecond > 0 ? 1.0 / stepsPerSecond : 0;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (TweenRecord* r = Get()) {
    // The id and the key are always written together, so nothing of an earlier target remains. A
    // null target clears both.
    r->targetObject = target ? target->Id() : ObjectId{};
    r->targetKey = target;
  }
  return *this;
}

Tween& Tween::SetTarget(const Transform* target) {
  // Uses the owning game object, so a tween tagged by transform and one tagged by its object share
  // the same key. The cast selects the Object overload, for null as well, instead of the plain
  // address one.
  return SetTarget(target ? static_cast<const Object*>(&target->gameObject()) : nullptr);
}

Tween& Tween::SetTarget(const void* id) {
  if (TweenRecord* r = Get()) {
    // A bare address has no object id, so the one left by an earlier object target is cleared.
    r->targetObject = {};
    r->targetKey = id;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TweenRecord* r = Get();
  // Only the started check applies, so a tween already placed in a sequence can still be changed.
  if (!r || !manager_->CheckNotStarted(*r, "SetRelative")) return *this;
  std::visit(
      [relative](auto& track) {
        if constexpr (kIsValue<std::decay_t<decltype(track)>>)
          track.relative = relative;
        else
          Log::Warning("SetRelative applies only to tweens of a value; ignored");
      },
      r->track);
  return *this;
}

Tween& Tween::From(bool relative) {
  TweenRecord* r = Get();
  if (!r || !manager_->CheckNotStarted(*r, "From")) return *this;
  // Tested before the track is touched. The record must not be used after the kill, so this
  // returns at once, and later calls in the chain find nothing.
  if (r->TargetGone()) {
    manager_->KillRecord(id_.index);
    return *this;
  }
  std::visit(
      [relative](auto& track) {
        if constexpr (kIsValue<std::decay_t<decltype(track)>>)
          track.MakeFrom(relative);
        else
          Log::Warning("From applies only to tweens of a value; ignored");
      },
      r->track);
  return *this;
}

// There is one slot for each kind of callback: a second call replaces the first, and an empty
// function clears it. These setters work at any time, even on a nested or started tween.
Tween& Tween::OnStart(std::function<void()> callback) {
  if (TweenRecord* r = Get()) r->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = Get()) r->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenRecord* r = Get()) r->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  TweenRecord* r = Get();
  if (!r) return;
  // Unlike the other controls, this also works on a tween inside a sequence, but there the request
  // to complete is ignored and the tween is only killed.
  if (complete && !r->IsNested()) manager_->CompleteRecord(id_.index);
  manager_->KillRecord(id_.index);
}

void Tween::Complete() {
  if (TweenRecord* r = Get(); r && manager_->CheckNotNested(*r, "Complete")) manager_->CompleteRecord(id_.index);
}

void Tween::Pause() {
  // Only the flag changes, so progress made so far is kept for Play.
  if (TweenRecord* r = Get(); r && manager_->CheckNotNested(*r, "Pause")) r->paused = true;
}

void Tween::Play() {
  if (TweenRecord* r = Get(); r && manager_->CheckNotNested(*r, "Play")) r->paused = false;
}

void Tween::Restart() {
  if (TweenRecord* r = Get(); r && manager_->CheckNotNested(*r, "Restart")) manager_->RestartRecord(id_.index);
}

bool Tween::IsActive() const { return Get() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenRecord* r = Get();
  // Looks at this record's own flag alone, so a tween still waiting out its delay counts as
  // playing.
  return r && !r->paused;
}

// ---- Sequence ----

Sequence& Sequence::Append(const Tween& tween) {
  // The current duration is the end of the sequence, so the tween starts there.
  if (TweenRecord* r = Get()) manager_->Place(id_, tween, r->duration, false, "Append");
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // The flag, not the time, marks a join: Insert at 0 passes the same time with false.
  if (Get()) manager_->Place(id_, tween, 0, true, "Join");
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  if (Get()) manager_->Place(id_, tween, CheckSeconds(seconds, "Sequence.Insert"), false, "Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenRecord* r = Get();
  // Changes the duration directly instead of through Place, so it makes both checks itself. On a
  // sequence 1 second long, an interval of 0.5 makes the next Append start at 1.5.
  if (r && manager_->CheckNotNested(*r, "Sequence.AppendInterval") &&
      manager_->CheckNotStarted(*r, "Sequence.AppendInterval"))
    r->duration += CheckSeconds(seconds, "Sequence.AppendInterval");
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The callback lands at the same time an Append made now would start.
  if (TweenRecord* r = Get()) manager_->PlaceCallback(id_, r->duration, std::move(callback), "AppendCallback");
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  if (Get())
    manager_->PlaceCallback(id_, CheckSeconds(seconds, "Sequence.InsertCallback"), std::move(callback),
                            "InsertCallback");
  return *this;
}

}  // namespace engine
