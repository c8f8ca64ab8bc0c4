#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The puppet motion a clip gives a unit's picture, so it looks alive without bones.
enum class PuppetMotion { None, Idle, March, Attack, Cast, Death };

/// A named moment of a clip, for game code to act on (a hit, a launch).
struct AnimationEvent {
  std::string name;
  float time = 0;  // seconds from the clip's start
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

/// One animation: a length, its events in time order, and the puppet motion.
class AnimationClip {
 public:
  AnimationClip(std::string name, float duration, PuppetMotion motion);

  /// Adds an event; a time outside the clip is moved to its nearer end (logged).
  AnimationClip& AddEvent(std::string name, float time);
  AnimationClip& AddEvent(AnimationEvent event);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  PuppetMotion motion() const { return motion_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  std::string name_;
  float duration_;
  PuppetMotion motion_;
  std::vector<AnimationEvent> events_;
};

/// A picture set: the evolution stages of a bow, the looks of a hero.
struct Skin {
  std::string name;
  std::string picture;  // the sprite the unit's picture shows in this skin
};

/// The shared description of one kind of animated unit: its clips and skins,
/// built by code and shared by every instance. Not to be changed once in use.
class SkeletonData {
 public:
  explicit SkeletonData(std::string name) : name_(std::move(name)) {}

  /// Adds a clip; a length at or below zero becomes a short one (logged).
  AnimationClip& AddAnimation(std::string name, float duration, PuppetMotion motion = PuppetMotion::None);
  void AddSkin(std::string name, std::string picture = {});

  const AnimationClip* FindAnimation(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const std::string& name() const { return name_; }
  const std::vector<Skin>& skins() const { return skins_; }

 private:
  std::string name_;
  std::deque<AnimationClip> clips_;  // clips stay put while more are added
  std::vector<Skin> skins_;
};

}  // namespace engine
