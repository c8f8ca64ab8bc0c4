#pragma once
#include <string>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/WorldDrawable.h"
#include "engine/util/Random.h"

namespace engine {

/// A short burst of particles (hits, deaths, muzzle flashes): `count` dots (or
/// a sprite) fly out from the object and fade over their lifetime, on game time.
/// Plays from the first Update after it is enabled (so a pooled effect plays on
/// every spawn), or at once on Play().
class ParticleBurst : public WorldDrawable {
 public:
  int count = 12;
  float speed = 3;              // world units per second
  float speedVariation = 0.5f;  // 0..1 share of speed picked at random
  float lifetime = 0.5f;        // seconds
  Color color{255, 220, 120, 255};
  Color endColor{255, 120, 40, 0};  // colour at the end of life
  float size = 0.15f;               // world units (diameter)
  float endSize = 0.05f;
  float gravity = 0;     // world units per second squared, downwards
  float direction = 90;  // degrees, the centre of the spread
  float spread = 360;    // degrees
  std::string sprite;    // empty: round dots
  bool playOnEnable = true;
  std::uint64_t seed = 0;  // 0: a different burst every time

  void Play();
  bool IsPlaying() const { return playPending_ || !particles_.empty(); }
  std::size_t AliveCount() const { return particles_.size(); }

  void OnEnable() override;
  void Update() override;
  void Draw(Renderer& renderer, const CameraView& camera) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
  };
  std::vector<Particle> particles_;
  Random random_;
  SpriteId spriteId_;
  bool spriteResolved_ = false;
  bool playPending_ = false;
};

}  // namespace engine
