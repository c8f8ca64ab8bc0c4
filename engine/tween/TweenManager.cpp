/*
 * Keeps tweens in a paged table of slots, makes and kills them, lays them out on sequences and
 * moves their clocks each frame. A maker takes a slot through Create, gives it a track and returns
 * a handle that Find later matches by generation. Advance adds the frame's time to top-level
 * tweens and passes it to Render, which sets values and runs callbacks. Killing only marks a
 * record dead; Sweep frees it after the walk, so a record stays in place while its own callbacks
 * run. Tweens placed in a sequence leave the order Advance walks and are reached through the
 * sequence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenShapes.h"

namespace engine {

using namespace tweening;

namespace {

float CheckRange(float value, float low, float high, std::string_view what) {
  if (value >= low && value <= high) return value;
  Log::Warning("{0} must lie in {1}..{2}, not {3}; it is clamped", what, low, high, value);
  // NaN fails both comparisons above and std::clamp would hand it back, so it becomes the low end.
  return std::isnan(value) ? low : std::clamp(value, low, high);
}

}  // namespace

float tweening::CheckSeconds(float seconds, std::string_view what) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  Log::Warning("{0} takes seconds of 0 or more, not {1}; it uses 0", what, seconds);
  return 0;
}

// Both are defined here because destroying the pages needs the complete TweenRecord, which the
// header only declares.
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// ---- Storage ----

TweenRecord& TweenManager::Rec(std::uint32_t index) const {
  return pages_[index >> kPageShift][index & (kPageSize - 1)];
}

TweenRecord* TweenManager::Find(TweenId id) const {
  // Generation 0 belongs to a default handle; records start at 1 and FreeRecord skips 0 when the
  // count wraps.
  if (id.generation == 0 || id.index >= slotCount_) return nullptr;
  TweenRecord& r = Rec(id.index);
  return r.alive && r.generation == id.generation ? &r : nullptr;
}

std::uint32_t TweenManager::Create(float seconds, std::string_view what) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    // A page is added when the slots in use fill the pages there are: at 0, 256, 512 and so on.
    // The vector may move its pointers, but the records stay put.
    if ((slotCount_ & (kPageSize - 1)) == 0) pages_.push_back(std::make_unique<TweenRecord[]>(kPageSize));
    index = slotCount_++;
  }
  TweenRecord& r = Rec(index);
  r.alive = true;
  r.duration = CheckSeconds(seconds, what);
  order_.push_back(index);
  ++activeCount_;
  return index;
}

Tween TweenManager::Handle(std::uint32_t index) { return Tween(this, {index, Rec(index).generation}); }

void TweenManager::KillRecord(std::uint32_t index) {
  TweenRecord& r = Rec(index);
  // A second kill must not lower activeCount_ again; KillWhere relies on this after completing a
  // tween.
  if (!r.alive) return;
  r.alive = false;
  --activeCount_;
  needsSweep_ = true;
  if (auto* s = std::get_if<SequenceTrack>(&r.track))
    for (const SequenceItem& item : s->items)
      if (Find(item.tween)) KillRecord(item.tween.index);
}

void TweenManager::FreeRecord(std::uint32_t index) {
  TweenRecord& r = Rec(index);
  if (auto* s = std::get_if<SequenceTrack>(&r.track)) {
    // The children were killed with the sequence, so Find would not return them; the generation
    // alone tells whether the slot is still this child's.
    for (const SequenceItem& item : s->items)
      if (item.tween.generation != 0 && Rec(item.tween.index).generation == item.tween.generation)
        FreeRecord(item.tween.index);
    constexpr std::size_t kMaxSpareItems = 256;
    if (spareItems_.size() < kMaxSpareItems) {
      s->items.clear();
      spareItems_.push_back(std::move(s->items));
    }
  }
  std::uint32_t generation = r.generation + 1;
  if (generation == 0) generation = 1;
  // Resetting the record releases its callbacks and what they captured; the raised generation
  // makes old handles fail in Find.
  r = TweenRecord{};
  r.generation = generation;
  free_.push_back(index);
}

void TweenManager::Sweep() {
  needsSweep_ = false;
  // Nested tweens leave the top-level order; their slots go with their sequence's. They leave it
  // first: freeing a sequence resets its children, which would then look like dead top-level
  // tweens and be freed a second time.
  std::erase_if(order_, [this](std::uint32_t index) { return Rec(index).IsNested(); });
  std::erase_if(order_, [this](std::uint32_t index) {
    TweenRecord& r = Rec(index);
    if (r.alive) return false;
    FreeRecord(index);
    return true;
  });
}

std::size_t TweenManager::ActiveCount() const { return activeCount_; }

// ---- Making tweens ----

template <class T>
Tween TweenManager::MakeValue(std::function<T()> getter, std::function<void(T)> setter, T to, float seconds) {
  // Checked before Create, so a refused call takes no slot; calling an empty std::function later
  // would throw in mid-frame.
  if (!getter || !setter) {
    Log::Warning("Tween.To needs both a getter and a setter; no tween made");
    return {};
  }
  const std::uint32_t index = Create(seconds, "Tween.To");
  ValueTrack<T> track;
  track.getter = std::move(getter);
  track.setter = std::move(setter);
  track.given = Channels<T>::Split(to);
  Rec(index).track = std::move(track);
  return Handle(index);
}

template <class T>
Tween TweenManager::MakeKeys(std::function<T()> getter, std::function<void(T)> setter, std::vector<T> offsets,
                             float seconds, std::string_view what) {
  if (!getter || !setter) {
    Log::Warning("{0} needs both a getter and a setter; no tween made", what);
    return {};
  }
  const std::uint32_t index = Create(seconds, what);
  KeyframeTrack<T> track;
  track.getter = std::move(getter);
  track.setter = std::move(setter);
  for (const T& offset : offsets) track.offsets.push_back(Channels<T>::Split(offset));
  TweenRecord& r = Rec(index);
  r.track = std::move(track);
  r.ease = Ease::Linear;  // the keys carry the motion's shape
  return Handle(index);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float to, float seconds) {
  return MakeValue(std::move(getter), std::move(setter), to, seconds);
}
Tween TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float seconds) {
  return MakeValue(std::move(getter), std::move(setter), to, seconds);
}
Tween TweenManager::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float seconds) {
  return MakeValue(std::move(getter), std::move(setter), to, seconds);
}
Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float seconds) {
  return MakeValue(std::move(getter), std::move(setter), to, seconds);
}

Tween TweenManager::Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float seconds,
                          int vibrato, float elasticity) {
  elasticity = CheckRange(elasticity, 0, 1, "Punch elasticity");
  // Checked here because KeyCount needs a usable length; Create checks the result again and finds
  // nothing to report.
  seconds = CheckSeconds(seconds, "Punch");
  const int keys = KeyCount(seconds, vibrato);
  return MakeKeys(std::move(getter), std::move(setter), PunchKeys(punch, keys, elasticity), seconds, "Punch");
}

Tween TweenManager::Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 strength, float seconds,
                          int vibrato, float randomness, bool fadeOut) {
  randomness = CheckRange(randomness, 0, 180, "Shake randomness");
  std::vector<Vec3> offsets;
  seconds = CheckSeconds(seconds, "Shake");
  for (Vec2 d : ShakeKeys(KeyCount(seconds, vibrato), randomness, fadeOut))
    offsets.push_back({d.x * strength.x, d.y * strength.y, 0});
  return MakeKeys(std::move(getter), std::move(setter), std::move(offsets), seconds, "Shake");
}

Tween TweenManager::Shake(std::function<float()> getter, std::function<void(float)> setter, float strength,
                          float seconds, int vibrato, float randomness, bool fadeOut) {
  randomness = CheckRange(randomness, 0, 180, "Shake randomness");
  seconds = CheckSeconds(seconds, "Shake");
  std::vector<float> offsets = ShakeSwings(KeyCount(seconds, vibrato), randomness, fadeOut);
  for (float& offset : offsets) offset *= strength;
  return MakeKeys(std::move(getter), std::move(setter), std::move(offsets), seconds, "Shake");
}

Tween TweenManager::Counter(int from, int to, float seconds, std::function<void(int)> onValue) {
  if (!onValue) {
    Log::Warning("Tween.Counter needs a callback for its values; no tween made");
    return {};
  }
  const std::uint32_t index = Create(seconds, "Tween.Counter");
  CounterTrack track;
  track.onValue = std::move(onValue);
  track.from = from;
  track.to = to;
  Rec(index).track = std::move(track);
  return Handle(index);
}

Sequence TweenManager::NewSequence() {
  const std::uint32_t index = Create(0, "Sequence");
  SequenceTrack track;
  if (!spareItems_.empty()) {
    track.items = std::move(spareItems_.back());
    spareItems_.pop_back();
  }
  Rec(index).track = std::move(track);
  return Sequence(this, Handle(index).id());
}

// ---- Killing by target ----

int TweenManager::KillWhere(const std::function<bool(const TweenRecord&)>& match, bool complete) {
  int count = 0;
  const std::uint32_t slots = slotCount_;  // not what completion callbacks make
  // Walks the slots rather than order_, which stops listing nested tweens after a sweep; those
  // must be found too.
  for (std::uint32_t i = 0; i < slots; ++i) {
    TweenRecord& r = Rec(i);
    if (!r.alive || !match(r)) continue;
    ++count;
    if (complete && !r.IsNested()) CompleteRecord(i);
    // Does nothing if completing already ended the tween, and still ends it if its OnComplete
    // restarted it.
    KillRecord(i);
  }
  return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) {
    Log::Warning("Tween Kill(target) was given no target; nothing killed");
    return 0;
  }
  const ObjectId id = target->Id();
  return KillWhere([id](const TweenRecord& r) { return r.targetObject == id; }, complete);
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) {
    Log::Warning("Tween Kill(target) was given no target; nothing killed");
    return 0;
  }
  return KillWhere([target](const TweenRecord& r) { return r.targetKey == target; }, complete);
}

int TweenManager::Kill(const Transform* target, bool complete) {
  return Kill(target ? static_cast<const Object*>(&target->gameObject()) : nullptr, complete);
}

// ---- Handle operations ----

bool TweenManager::CheckNotNested(const TweenRecord& r, std::string_view what) const {
  if (!r.IsNested()) return true;
  Log::Once(LogLevel::Warning,
            fmt::format("{0} on a tween inside a sequence does nothing: the sequence drives it", what));
  return false;
}

bool TweenManager::CheckNotStarted(const TweenRecord& r, std::string_view what) const {
  if (!r.started) return true;
  Log::Once(LogLevel::Warning, fmt::format("{0} on a tween that has started does nothing: set it up before", what));
  return false;
}

void TweenManager::CompleteRecord(std::uint32_t index) {
  TweenRecord& r = Rec(index);
  if (r.TargetGone()) return KillRecord(index);
  if (r.loops < 0) {  // endless: end where the current loop ends
    // With delay 1, duration 2 and elapsed 6, local is 5, in the third loop, so loops becomes 3
    // and the end lies at 1 + 2 * 3 = 7. The 1e9 cap keeps the cast within int.
    const double local = std::max(0.0, r.elapsed - r.delay);
    r.loops = r.duration > 0 ? static_cast<int>(std::min(std::floor(local / r.duration), 1e9)) + 1 : 1;
  }
  // Set before Render, whose OnComplete may restart the tween and put elapsed back to 0. At full
  // length Render finds all loops done, fires OnComplete and kills a top-level tween.
  r.elapsed = r.TotalLength();
  Render(index, r.elapsed);
}

void TweenManager::RestartRecord(std::uint32_t index) {
  TweenRecord& r = Rec(index);
  if (r.TargetGone()) return KillRecord(index);
  // Before the start no start value has been read, so there is none to show. A started tween stays
  // started: replaying neither reads the start value again nor repeats OnStart.
  if (r.started) ShowStart(index);
  if (!r.alive) return;
  r.elapsed = 0;
  r.paused = false;
  // Lets OnComplete fire again, and tells Render, when the restart came from OnComplete itself,
  // not to kill the tween.
  r.completeFired = false;
}

void TweenManager::Place(TweenId sequence, const Tween& tween, double at, bool join, std::string_view how) {
  TweenRecord* seq = Find(sequence);
  if (!seq) return;
  // The manager is compared first, because another engine's id could match an unrelated slot in
  // this table.
  TweenRecord* child = tween.manager() == this ? Find(tween.id()) : nullptr;
  std::string_view problem;
  // clang-format off
  if (!child) problem = "the tween has finished, been killed or belongs to another engine";
  else if (child == seq) problem = "a sequence cannot hold itself";
  else if (seq->started) problem = "the sequence has already started";
  else if (seq->IsNested()) problem = "the sequence is itself inside a sequence";
  else if (child->IsNested()) problem = "the tween is already inside a sequence";
  else if (child->started) problem = "the tween has already started";
  // clang-format on
  if (!problem.empty()) {
    Log::Warning("Sequence.{0}: {1}; nothing placed", how, problem);
    return;
  }
  // An endless tween has infinite length, which would make the sequence's duration infinite as
  // well.
  if (child->loops < 0) {
    Log::Warning("Sequence.{0}: an endless tween plays once inside a sequence", how);
    child->loops = 1;
  }
  auto& track = std::get<SequenceTrack>(seq->track);
  if (join) at = track.lastAt;
  SequenceItem item;
  item.at = at;
  item.tween = tween.id();
  item.length = child->TotalLength();
  // Items stay sorted by time, and upper_bound puts a new one after those at the same time, so
  // ties keep the order of placement.
  auto where = std::upper_bound(track.items.begin(), track.items.end(), at,
                                [](double t, const SequenceItem& i) { return t < i.at; });
  track.items.insert(where, std::move(item));
  track.lastAt = at;
  // A tween of 3 seconds placed at 1 stretches a sequence of length 2 to 4; one that ends earlier
  // leaves the length alone.
  seq->duration = std::max(seq->duration, at + child->TotalLength());
  // From here IsNested is true: Advance passes the tween over and the sequence's clock drives it.
  // The sweep asked for below takes it out of order_.
  child->parent = sequence.index;
  child->paused = false;
  needsSweep_ = true;
}

void TweenManager::PlaceCallback(TweenId sequence, double at, std::function<void()> callback, std::string_view how) {
  TweenRecord* seq = Find(sequence);
  if (!seq) return;
  std::string_view problem;
  if (!callback)
    problem = "no callback was given";
  else if (seq->started)
    problem = "the sequence has already started";
  else if (seq->IsNested())
    problem = "the sequence is itself inside a sequence";
  if (!problem.empty()) {
    Log::Warning("Sequence.{0}: {1}; nothing placed", how, problem);
    return;
  }
  auto& track = std::get<SequenceTrack>(seq->track);
  // The item's tween id keeps generation 0, which marks it as a callback when the sequence is
  // rendered. lastAt is left alone, so a later Join still lines up with the last tween placed.
  SequenceItem item;
  item.at = at;
  item.callback = std::move(callback);
  auto where = std::upper_bound(track.items.begin(), track.items.end(), at,
                                [](double t, const SequenceItem& i) { return t < i.at; });
  track.items.insert(where, std::move(item));
  seq->duration = std::max(seq->duration, at);
}

// ---- The frame ----

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
  const std::size_t count = order_.size();  // tweens made by callbacks wait for the next frame
  for (std::size_t k = 0; k < count; ++k) {
    // Read by position, since a callback that makes a tween may reallocate order_. Nothing is
    // erased from it until the walk is over.
    const std::uint32_t index = order_[k];
    TweenRecord& r = Rec(index);
    if (!r.alive || r.paused || r.IsNested()) continue;
    const float step = r.unscaled ? unscaledDeltaTime : deltaTime;
    // A tween that has not started goes on even with a step of 0, so one without a delay shows its
    // first value while the game is paused.
    if (step <= 0 && r.started) continue;  // a stopped clock changes nothing
    r.elapsed += step;
    if (r.elapsed < r.delay) continue;
    // With steps of 0.1 s an elapsed time of 0.37 is shown as about 0.3, while elapsed keeps the
    // exact time and no error builds up. Rounding down can land before the delay; Render then
    // returns and the start waits for the next step.
    Render(index, r.stepSeconds > 0 ? std::floor(r.elapsed / r.stepSeconds) * r.stepSeconds : r.elapsed);
  }
  if (needsSweep_) Sweep();
}

}  // namespace engine
