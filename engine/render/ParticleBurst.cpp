/*
 * Simulates and draws one burst. OnEnable only sets a flag, the next Update turns it into Play,
 * and later Updates age and move the particles that Draw shows. Particles keep world positions
 * from the moment of Play, so those in flight do not follow the object.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

void ParticleBurst::OnEnable() {
  WorldDrawable::OnEnable();
  // On the next Update, so settings made right after AddComponent or a pool spawn apply.
  playPending_ = playOnEnable;
}

void ParticleBurst::Play() {
  playPending_ = false;
  // A fixed seed makes each Play with the same settings repeat the same burst.
  random_.Seed(seed != 0 ? seed : Random::Looks().Next());
  particles_.clear();
  particles_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  const Vec2 origin = transform().GetPosition().xy();
  for (int i = 0; i < count; ++i) {
    const float angle = (direction + random_.Range(-spread * 0.5f, spread * 0.5f)) * kDeg2Rad;
    // The variation only slows particles down: speed 3 with variation 0.5 gives 1.5 to 3.
    const float v = speed * (1.0f - Clamp01(speedVariation) * random_.Value());
    particles_.push_back({origin, {std::cos(angle) * v, std::sin(angle) * v}, 0});
  }
}

void ParticleBurst::Update() {
  // Returns at once, so new particles are not aged or moved by the frame that made them.
  if (playPending_) return Play();
  const float dt = Time::DeltaTime();
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= lifetime) {
      // The last particle fills the gap and `i` stays where it is, so the moved one is still
      // updated in this pass. The order of particles is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
    ++i;
  }
}

void ParticleBurst::Draw(Renderer& renderer, const CameraView& camera) {
  if (particles_.empty()) return;
  // The name is looked up at the first Draw that needs it, as that is where a renderer is at hand,
  // and the id is then kept.
  if (!sprite.empty() && !spriteResolved_) {
    spriteId_ = renderer.FindSprite(sprite);
    spriteResolved_ = true;
  }
  const float ppu = camera.PixelsPerUnit();
  for (const Particle& p : particles_) {
    const float t = lifetime > 0 ? p.age / lifetime : 1;
    const Color c = Lerp(color, endColor, t);
    const float diameter = Lerp(size, endSize, t) * ppu;
    const Vec2 at = camera.WorldToScreen(p.position);
    if (sprite.empty()) {
      // A white dot's picture in the particle's colour: one picture for every colour and fade.
      renderer.DrawCachedCircle(at, diameter * 0.5f, ShapeStyle::Solid(Color::White()), c);
    } else {
      SpriteDraw draw;
      draw.position = at;
      draw.size = {diameter, diameter};
      draw.tint = c;
      renderer.DrawSprite(spriteId_, draw);
    }
  }
}

}  // namespace engine
