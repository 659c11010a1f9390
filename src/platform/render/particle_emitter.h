#pragma once

#include <deque>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace zav {

class Lens;

// Throws soft squares that face the camera along its object's z. They live in world space, on game time.
class ParticleEmitter : public Drawable {
 public:
  Asset<Material> material;  // "Materials/Effects/Smoke", or any other that is unlit and blended.
  bool emitting = true;
  float rate_over_time = 10;     // Particles a second.
  float rate_over_distance = 0;  // Particles for each unit that it moves.
  int max_particles = 100;       // Beyond this the oldest make room.
  float start_lifetime = 2;      // Seconds.
  float start_speed = 2;
  float start_size = 1;
  Color start_color;
  float ground_tint = 0;   // How far that gives way to a pale shade of the terrain below, as dust does.
  float spread = 15;       // Degrees from z to the cone's edge.
  Vec3 box;                // Size of the volume that they start in.
  float variation = 0.3f;  // Share by which lifetime, speed and size may fall short.
  float growth = 1;        // Size at the end of life over that at its start.
  float gravity = 0;       // Downward acceleration; negative rises.
  float drag = 0;          // Share of its speed lost each second, as a rate.
  bool fade = true;        // Thins out toward the end of its life.

  int particle_count() const { return static_cast<int>(particles_.size()); }

  void OnActivate() override;
  void OnLateFrame() override;
  void Collect(View& view) override;

 private:
  // Its place at any age follows from these, so nothing is stepped.
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    double born = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float chance = 0;  // 0..1; the higher, the sooner it is left out of a thick cloud.
    Color color;
  };

  // A particle as one camera sees it now.
  struct Puff {
    const Particle& particle;
    Vec3 position;
    float size, alpha;
    float share;  // Of the picture's height.
  };

  std::vector<Puff> PuffsSeenBy(const Lens& lens) const;
  Color Tinted(const Color& color) const;
  void EmitAt(Vec3 position);
  Vec3 PositionAt(const Particle& particle, float age) const;

  std::deque<Particle> particles_;  // Oldest first.
  Random scatter_;                  // Its own, so that effects do not disturb the game's numbers.
  Vec3 last_position_;
  float owed_ = 0;  // The fraction of a particle left over from earlier frames.
  Asset<Mesh> mesh_ = MakeAsset<Mesh>();
};

}  // namespace zav
