/*
 * Plays clips on numbered tracks and turns the result into a pose and colour for one picture. Each
 * frame Update first runs Advance, which moves the tracks' clocks, tells events and completions
 * and hands over to queued clips, and then ApplyPuppet, which poses the picture from the times
 * just reached. TrackEntry objects are pooled: entries_ owns them, while free_, retired_ and the
 * tracks only point at them. Callbacks may replace or clear clips in the middle of an advance, so
 * a replaced entry gets serial 0 and is recycled only when the advance is over.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
// A tiny clip at a huge speed could loop without end inside one frame.
constexpr int kMaxLoopsPerAdvance = 1000;
// Queued clips that each end at once could chain without end inside one frame.
constexpr int kMaxSwitchesPerAdvance = 64;
// Entries made with the data, before play: a clip and the one that replaces it (a clip changed
// from a callback is retired only after the advance). Lists have room for two a track.
constexpr std::size_t kEntriesMadeAhead = 2;
// With 8 tracks this is 16, the room reserved in each of the three entry lists; they can still
// grow past it.
constexpr std::size_t kEntryRoom = 2 * SkeletonAnimation::kTrackCount;
}  // namespace

SkeletonAnimation::~SkeletonAnimation() = default;

// The tracks are cleared before the old data is let go, because live entries hold plain pointers
// to its clips. Null data is accepted and leaves an empty skin name.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  ClearTracks();
  data_ = std::move(data);
  skin_ = data_ && !data_->skins().empty() ? data_->skins().front().name : std::string();
  pictureDirty_ = true;
  if (entries_.capacity() < kEntryRoom) {
    entries_.reserve(kEntryRoom);
    free_.reserve(kEntryRoom);
    retired_.reserve(kEntryRoom);
  }
  while (entries_.size() < kEntriesMadeAhead) {
    entries_.push_back(std::make_unique<TrackEntry>());
    free_.push_back(entries_.back().get());
  }
}

bool SkeletonAnimation::ValidTrack(int track) const {
  if (track >= 0 && track < kTrackCount) return true;
  Log::Warning("SkeletonAnimation on \"{0}\": track {1} is outside 0..{2}", gameObject().name, track, kTrackCount - 1);
  return false;
}

const AnimationClip* SkeletonAnimation::Find(std::string_view name) const {
  if (!data_) {
    Log::Once(LogLevel::Warning,
              fmt::format("SkeletonAnimation on \"{0}\": no skeleton data to play \"{1}\"", gameObject().name, name));
    return nullptr;
  }
  const AnimationClip* clip = data_->FindAnimation(name);
  if (!clip)
    Log::Once(LogLevel::Warning, fmt::format("Skeleton \"{0}\" has no animation \"{1}\"", data_->name(), name));
  return clip;
}

// Takes a free entry before making a new one. Its callbacks are already empty, since FlushRetired
// clears them before an entry becomes free, so just the playing state is reset here.
TrackEntry* SkeletonAnimation::NewEntry(const AnimationClip& clip, int track, bool loop) {
  TrackEntry* e;
  if (free_.empty()) {
    entries_.push_back(std::make_unique<TrackEntry>());
    e = entries_.back().get();
  } else {
    e = free_.back();
    free_.pop_back();
  }
  tracksUsed_ = std::max(tracksUsed_, track + 1);
  e->animation = &clip;
  e->trackIndex = track;
  e->loop = loop;
  e->trackTime = 0;
  e->startAfter_ = 0;
  e->applied_ = false;
  e->completed_ = false;
  // Serials count up from 1, because 0 marks a retired entry.
  e->serial_ = nextSerial_++;
  return e;
}

// Zeroing the serial makes StillCurrent fail for a Play still working on this entry. During an
// advance the rest waits, since emptying onComplete or onEvent while that very function runs would
// destroy it under its own feet.
void SkeletonAnimation::Retire(TrackEntry* entry) {
  entry->serial_ = 0;
  retired_.push_back(entry);
  if (!advancing_) FlushRetired();
}

void SkeletonAnimation::FlushRetired() {
  for (TrackEntry* e : retired_) {
    e->onComplete = nullptr;
    e->onEvent = nullptr;
    free_.push_back(e);
  }
  retired_.clear();
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (!ValidTrack(track)) return nullptr;
  const AnimationClip* clip = Find(name);
  return clip ? SetAnimation(track, *clip, loop) : nullptr;
}

// Outside an advance the entry just cleared goes to the top of the free list and is taken again
// here, so the new clip can have the same address as the one it replaced. A changed pointer is
// therefore no sign of a changed clip.
TrackEntry* SkeletonAnimation::SetAnimation(int track, const AnimationClip& clip, bool loop) {
  if (!ValidTrack(track)) return nullptr;
  ClearTrack(track);
  return tracks_[static_cast<std::size_t>(track)].current = NewEntry(clip, track, loop);
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (!ValidTrack(track)) return nullptr;
  const AnimationClip* clip = Find(name);
  if (!clip) return nullptr;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  TrackEntry* last = t.queue.empty() ? t.current : t.queue.back();
  TrackEntry* entry = NewEntry(*clip, track, loop);
  if (!last) return t.current = entry;
  // Clip lengths are above zero by construction, so played / d below never divides by zero. In a
  // loop of 2 s that has played 5 s, the current round ends at 2 * (1 + 2) = 6, and a delay of
  // -0.5 makes the start 5.5.
  const double d = last->duration();
  // A clip still waiting in the queue has not begun, so its start is counted from 0.
  const double played = last == t.current ? last->trackTime : 0;
  double start;
  if (delay > 0)
    start = delay;
  else if (last->loop)
    start = d * (1 + std::floor(played / d)) + delay;  // the end of the loop it is in
  else
    start = std::max(d, played) + delay;
  // A negative delay longer than the clip would give a start before its beginning: -3 on a
  // one-shot of 2 s gives -1, raised to 0.
  entry->startAfter_ = std::max(start, 0.0);
  t.queue.push_back(entry);
  return entry;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
  return ValidTrack(track) ? tracks_[static_cast<std::size_t>(track)].current : nullptr;
}

// A finished one-shot stays current while it holds its end, so it still counts as playing.
bool SkeletonAnimation::IsPlaying(std::string_view name, int track) const {
  const TrackEntry* e = GetCurrent(track);
  return e && e->name() == name;
}

bool SkeletonAnimation::IsPlaying(const AnimationClip& clip, int track) const {
  const TrackEntry* e = GetCurrent(track);
  return e && e->animation == &clip;
}

void SkeletonAnimation::ClearTrack(int track) {
  if (!ValidTrack(track)) return;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  // Queued entries go first and the current one last; the order decides which entry NewEntry takes
  // next.
  for (TrackEntry* e : t.queue) Retire(e);
  t.queue.clear();
  if (t.current) Retire(t.current);
  t.current = nullptr;
}

void SkeletonAnimation::ClearTracks() {
  for (int i = 0; i < kTrackCount; ++i) ClearTrack(i);
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  const Skin* found = data_ ? data_->FindSkin(name) : nullptr;
  if (!found) {
    Log::Warning("SkeletonAnimation on \"{0}\": no skin \"{1}\"; keeping \"{2}\"", gameObject().name, name, skin_);
    return false;
  }
  skin_ = found->name;
  // The sprite itself changes at the next ApplyPuppet.
  pictureDirty_ = true;
  return true;
}

void SkeletonAnimation::SetToSetupPose() {
  pose_ = {};
  if (GameObject* picture = puppet_.Get()) {
    Transform& t = picture->transform();
    t.localPosition = rest_.position;
    t.localRotation = rest_.rotation;
    t.localScale = rest_.scale;
  }
}

// A length that is not above 0 ends any flash. Both values are set together, so flashLeft_ > 0
// implies flashLength_ > 0 and the divisions by it hold.
void SkeletonAnimation::Flash(Color flashColor, float seconds) {
  flashColor_ = flashColor;
  flashLength_ = flashLeft_ = seconds > 0 ? seconds : 0;
}

Color SkeletonAnimation::FinalColor() const {
  // The flash's share falls from 1 to 0: with 0.05 s left of 0.2 s it is 0.25.
  Color c = flashLeft_ > 0 ? Lerp(color, flashColor_, flashLeft_ / flashLength_) : color;
  c.a = static_cast<std::uint8_t>(std::lround(c.a * Clamp01(pose_.opacity)));
  return c;
}

// The rest pose is read at this moment, so call it while the picture is undisplaced; a picture
// caught in mid-motion would keep that displacement as its rest. Null detaches the picture, and
// pose() is still worked out.
void SkeletonAnimation::SetPuppet(GameObject* picture) {
  puppet_ = picture;
  renderer_ = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
  if (picture)
    rest_ = {picture->transform().localPosition, picture->transform().localRotation, picture->transform().localScale};
  pictureDirty_ = true;
}

// ---- playing ----

void SkeletonAnimation::Advance(double seconds) {
  if (advancing_) {
    Log::Once(LogLevel::Warning, "SkeletonAnimation: Advance called from one of its own callbacks; ignored");
    return;
  }
  // Written this way round, the test also turns NaN into 0. An advance of 0 still plays the
  // tracks, so a new clip's events at time 0 fire.
  if (!(seconds > 0)) seconds = 0;
  if (timeScale < 0) {
    Log::Once(LogLevel::Warning, fmt::format("SkeletonAnimation on \"{0}\": playback speed {1} counts as 0",
                                             gameObject().name, timeScale));
  }
  const double played = seconds * std::max(timeScale, 0.0f);
  advancing_ = true;
  // Remembered so that a component already inactive can still be advanced by hand; going inactive
  // stops playing just when it was active here.
  liveAtStart_ = IsActiveAndEnabled();
  // tracksUsed_ is read again each round, so a clip that a callback starts on a higher track is
  // advanced in this same pass, while one on a lower track waits for the next.
  for (int i = 0; i < tracksUsed_; ++i) AdvanceTrack(i, played);
  advancing_ = false;
  FlushRetired();
  // The flash runs on unscaled seconds: timeScale does not stretch it.
  flashLeft_ = std::max(0.0f, flashLeft_ - static_cast<float>(seconds));
}

// Splits the step at each handover. With the clip at 1.9, the next due at 2.0 and 0.25 s to play,
// the clip plays to 2.0 and the next one gets the remaining 0.15 s. If the switch limit is
// reached, the time left over is dropped.
void SkeletonAnimation::AdvanceTrack(int track, double seconds) {
  Track& t = tracks_[static_cast<std::size_t>(track)];
  for (int switches = 0; t.current && switches < kMaxSwitchesPerAdvance; ++switches) {
    TrackEntry& entry = *t.current;
    TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front();
    const double from = entry.trackTime;
    double to = from + seconds;
    const bool handOver = next && to >= next->startAfter_;
    // The handover point may already have passed, for instance with a short delay queued late; max
    // keeps the track time from running backwards.
    if (handOver) to = std::max(from, next->startAfter_);
    // trackTime is written after Play, so callbacks see the time at which this span began. When
    // Play returns false the entry may be retired and must not be touched.
    if (!Play(entry, from, to)) return;
    entry.trackTime = to;
    // next was read before the callbacks ran, so it must still head the queue. A clip that a
    // callback adds to an empty queue waits for the next Advance.
    if (!handOver || t.queue.empty() || t.queue.front() != next) return;
    seconds -= to - from;  // the rest of the frame goes to the next clip
    t.queue.erase(t.queue.begin());
    Retire(&entry);
    t.current = next;
  }
}

// Reading a retired entry is fine here, because entries_ keeps the storage of every entry as long
// as the component exists.
bool SkeletonAnimation::StillCurrent(const TrackEntry& entry, std::uint64_t serial) const {
  return entry.serial_ == serial && tracks_[static_cast<std::size_t>(entry.trackIndex)].current == &entry &&
         (!liveAtStart_ || IsActiveAndEnabled());
}

bool SkeletonAnimation::Play(TrackEntry& entry, double from, double to) {
  const std::uint64_t serial = entry.serial_;
  const bool first = !entry.applied_;
  entry.applied_ = true;
  const AnimationClip& clip = *entry.animation;
  const double d = clip.duration();
  // An event belongs to the span (from, to]; the very first span also takes time 0.
  auto within = [&](double t) { return (t > from || (first && t >= from)) && t <= to; };
  // The entry's own callback comes before the shared list. Either may replace the clip, hence a
  // check after each one.
  auto fire = [&](const AnimationEvent& event) {
    if (entry.onEvent) entry.onEvent(entry, event);
    if (!StillCurrent(entry, serial)) return false;
    events.Invoke(entry, event);
    return StillCurrent(entry, serial);
  };
  auto complete = [&] {
    if (entry.onComplete) entry.onComplete(entry);
    if (!StillCurrent(entry, serial)) return false;
    completed.Invoke(entry);
    return StillCurrent(entry, serial);
  };

  if (!entry.loop) {
    for (const AnimationEvent& event : clip.events())
      if (within(event.time) && !fire(event)) return false;
    // A held one-shot passes here every frame with `to` beyond its end; completed_ keeps it from
    // completing again. Events at the very end have fired by now.
    if (entry.completed_ || to < d) return true;
    entry.completed_ = true;
    return complete();
  }
  // Starts from the loop that contains `from`. With d = 1, from = 0.9, to = 2.3 and an event at
  // 0.5, this tells the completion at 1.0, the event at 1.5 and the completion at 2.0.
  double loop = std::max(0.0, std::floor(from / d));
  // The bound includes `to`: an event at time 0 of a loop that starts exactly there must fire now,
  // because the next span leaves out its own start.
  for (int count = 0; loop * d <= to; ++count, ++loop) {
    if (count == kMaxLoopsPerAdvance) {
      Log::Once(LogLevel::Warning, fmt::format("Animation \"{0}\" looped over {1} times in one frame; the rest skipped",
                                               clip.name(), kMaxLoopsPerAdvance));
      // Returning true lets the track time move on to `to`, so the skipped loops are not made up
      // later.
      return true;
    }
    const double start = loop * d;
    for (const AnimationEvent& event : clip.events())
      if (within(start + event.time) && !fire(event)) return false;
    const double end = start + d;
    if (end > from && end <= to && !complete()) return false;
  }
  return true;
}

// ---- the picture ----

void SkeletonAnimation::Start() {
  // A puppet set before Start is kept.
  if (!puppet_)
    if (GameObject* picture = gameObject().FindChild("Picture")) SetPuppet(picture);
}

void SkeletonAnimation::Update() {
  Advance(useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  ApplyPuppet();
}

void SkeletonAnimation::ApplyPuppet() {
  pose_ = {};
  // The highest track whose clip has a motion wins outright, with no blending; clips without
  // motion let a lower track show through.
  for (int i = tracksUsed_ - 1; i >= 0; --i) {
    const TrackEntry* e = tracks_[static_cast<std::size_t>(i)].current;
    if (!e || e->animation->motion() == PuppetMotion::None) continue;
    const AnimationClip& clip = *e->animation;
    // Without events the impact falls halfway: 0.4 s in a clip of 0.8 s.
    const float impact = clip.events().empty() ? clip.duration() * 0.5f : clip.events().front().time;
    double time = e->AnimationTime();
    // Rounds down to the step: at 10 poses a second, 0.47 s shows the pose of 0.4 s.
    if (poseStepRate > 0) time = std::floor(time * poseStepRate) / poseStepRate;
    pose_ = EvaluatePuppet(clip.motion(), time, clip.duration(), impact, puppetStyle);
    break;
  }
  if (flashLeft_ > 0) {
    // A hit knocks the picture back a little, away from where it attacks.
    const float push = 0.05f * puppetStyle.size * flashLeft_ / flashLength_;
    // The push starts at 5% of the size and shrinks with the flash: size 2 at half the flash gives
    // 0.05 units.
    pose_.offset = pose_.offset - puppetStyle.facing.Normalized() * push;
  }
  GameObject* picture = puppet_.Get();
  if (!picture) return;
  Transform& t = picture->transform();
  // Set from the rest pose rather than added to the current one, so displacements never pile up.
  // Other changes to the picture's local transform are overwritten.
  t.localPosition = rest_.position + Vec3(pose_.offset);
  t.localRotation = rest_.rotation + pose_.rotation;
  t.localScale = {rest_.scale.x * pose_.scale.x, rest_.scale.y * pose_.scale.y, rest_.scale.z};
  if (SpriteRenderer* renderer = renderer_.Get()) {
    renderer->color = FinalColor();
    // The flag stays set until there is a renderer to serve. A skin that names no picture leaves
    // the sprite as it is.
    if (pictureDirty_) {
      const Skin* s = data_ ? data_->FindSkin(skin_) : nullptr;
      if (s && !s->picture.empty()) renderer->sprite = s->picture;
      pictureDirty_ = false;
    }
  }
}

}  // namespace engine
