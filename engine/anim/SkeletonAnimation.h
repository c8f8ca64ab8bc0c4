#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/CallbackList.h"
#include "engine/anim/PuppetMotion.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class SpriteRenderer;

/// Plays named clips of a SkeletonData on tracks, like a skeletal-animation
/// runtime, and moves the unit's picture with puppet motion (a child object,
/// "Picture" unless told otherwise) so it looks alive without bones.
///
/// Events fire exactly once per loop at their times whatever the playback
/// speed, also when one frame jumps over several of them; completions are
/// told at each loop's end and once at a one-shot's end (which then holds its
/// last pose). Runs on game time unless `useRealTime`.
///
/// The picture's SpriteRenderer, when it has one, gets FinalColor() and the
/// skin's picture every frame; without one, read pose() and FinalColor().
class SkeletonAnimation : public Component {
 public:
  static constexpr int kTrackCount = 8;

  float timeScale = 1;  // playback speed; below 0 counts as 0
  bool useRealTime = false;
  Color color = Color::White();  // the tint
  PuppetStyle puppetStyle;
  /// Poses a second the puppet motion shows (0: a new one every frame): a slow idle
  /// on a still screen then leaves the frames between unchanged, and they are not drawn.
  float poseStepRate = 0;

  CallbackList<TrackEntry&, const AnimationEvent&> events;
  CallbackList<TrackEntry&> completed;

  ~SkeletonAnimation() override;

  /// Clears every track and takes the first skin of the new data.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* skeletonData() const { return data_.get(); }
  const std::shared_ptr<const SkeletonData>& sharedSkeletonData() const { return data_; }

  /// Starts the clip now on the track, dropping what played and what was queued.
  /// nullptr (logged) for an unknown name or track.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  /// The same with a clip of this skeleton's data, found before (see ClipRef).
  TrackEntry* SetAnimation(int track, const AnimationClip& clip, bool loop);
  /// Queues the clip after the last one of the track: with `delay` <= 0 at
  /// that one's end (the end of its current loop) plus `delay`, otherwise
  /// `delay` seconds after it starts. On an empty track it starts at once.
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  TrackEntry* GetCurrent(int track) const;
  /// The track's current clip is the one named.
  bool IsPlaying(std::string_view name, int track = 0) const;
  bool IsPlaying(const AnimationClip& clip, int track = 0) const;
  void ClearTrack(int track);
  void ClearTracks();

  /// Picks a picture set by name; an unknown name keeps the current one (logged).
  bool SetSkin(std::string_view name);
  const std::string& skin() const { return skin_; }
  /// Puts the picture back in its rest pose until the next frame's motion.
  void SetToSetupPose();

  /// A hit flash: the picture shows `flashColor`, fading back to `color` over `seconds`.
  void Flash(Color flashColor, float seconds);
  /// What the picture shows: the tint, the flash and the puppet's fade.
  Color FinalColor() const;
  const PuppetPose& pose() const { return pose_; }

  /// The object the puppet motion moves (its pose now becomes its rest pose).
  void SetPuppet(GameObject* picture);

  /// Plays the tracks forward by `seconds` (times the playback speed): events,
  /// completions and queued clips in order.
  void Advance(double seconds);

  void Start() override;
  void Update() override;

 private:
  struct Track {
    TrackEntry* current = nullptr;
    std::vector<TrackEntry*> queue;
  };
  struct RestPose {
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
  };

  bool ValidTrack(int track) const;
  const AnimationClip* Find(std::string_view name) const;
  TrackEntry* NewEntry(const AnimationClip& clip, int track, bool loop);
  void Retire(TrackEntry* entry);
  void FlushRetired();
  void AdvanceTrack(int track, double seconds);
  /// Plays `entry` from one track time to another; false once callbacks replaced it.
  bool Play(TrackEntry& entry, double from, double to);
  bool StillCurrent(const TrackEntry& entry, std::uint64_t serial) const;
  void ApplyPuppet();

  std::shared_ptr<const SkeletonData> data_;
  std::array<Track, kTrackCount> tracks_;
  int tracksUsed_ = 0;  // tracks at or above this have never had a clip: playing skips them
  std::vector<std::unique_ptr<TrackEntry>> entries_;  // owns every entry, live or free
  std::vector<TrackEntry*> free_;
  std::vector<TrackEntry*> retired_;  // kept until no callback can still be running in them
  std::uint64_t nextSerial_ = 1;
  bool advancing_ = false;
  bool liveAtStart_ = false;  // active when this advance began: going inactive stops it
  std::string skin_;
  bool pictureDirty_ = true;
  Color flashColor_ = Color::White();
  float flashLength_ = 0, flashLeft_ = 0;
  PuppetPose pose_;
  Ref<GameObject> puppet_;
  Ref<SpriteRenderer> renderer_;
  RestPose rest_;
};

}  // namespace engine
