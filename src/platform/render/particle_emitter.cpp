#include "platform/render/particle_emitter.h"

#include "platform/render/quads.h"
#include "platform/render/stage.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(ParticleEmitter) {
  ZAV_FIELDS(material, emitting, rate_over_time, rate_over_distance, max_particles, start_lifetime,
             start_speed, start_size, start_color, ground_tint, spread, box, variation, growth, gravity, drag,
             fade, particle_count);
}

namespace {

constexpr float kTeleport = 20;  // A move this long in one frame leaves no trail.
// A particle fades out as it grows from the first to the second share of the picture's height. Those that
// fill the screen hide the road, and are what a software renderer is slowest at.
constexpr float kStartsToFade = 0.3f, kGone = 0.6f;
// By quality level: how much one emitter may cover, in squares as high as the picture.
constexpr float kMostCovered[] = {0.5f, 0.8f, 1.2f};

}  // namespace

void ParticleEmitter::OnActivate() {
  Drawable::OnActivate();
  last_position_ = object().position();
}

void ParticleEmitter::OnLateFrame() {
  while (!particles_.empty() && clock().time - particles_.front().born > particles_.front().lifetime) {
    particles_.pop_front();
  }
  const Vec3 position = object().position();
  const Vec3 from = Distance(last_position_, position) < kTeleport ? last_position_ : position;
  last_position_ = position;
  if (!emitting) return;

  owed_ =
      Clamp(owed_ + rate_over_time * dt() + rate_over_distance * Distance(from, position), 0, max_particles);
  const int count = static_cast<int>(owed_);
  owed_ -= count;
  for (int i = 1; i <= count; ++i) EmitAt(Lerp(from, position, static_cast<float>(i) / count));
}

void ParticleEmitter::EmitAt(Vec3 position) {
  const auto varied = [&](float value) { return value * (1 - variation * scatter_.Value()); };
  const Quat rotation = object().rotation();
  const float off_axis = Radians(spread) * std::sqrt(scatter_.Value());
  const float around = scatter_.Range(0, 2 * kPi);
  const Vec3 direction(Vec2(std::cos(around), std::sin(around)) * std::sin(off_axis), std::cos(off_axis));
  const Vec3 inside{scatter_.Range(-0.5f, 0.5f), scatter_.Range(-0.5f, 0.5f), scatter_.Range(-0.5f, 0.5f)};
  particles_.push_back({position + rotation * (inside * box), rotation * direction * varied(start_speed),
                        clock().time, varied(start_lifetime), varied(start_size), around, scatter_.Value(),
                        start_color});
  while (particle_count() > std::max(max_particles, 0)) particles_.pop_front();
}

Vec3 ParticleEmitter::PositionAt(const Particle& particle, float age) const {
  if (drag < 1e-3f) return particle.origin + particle.velocity * age - kUp * (gravity * age * age / 2);
  const Vec3 terminal = -kUp * (gravity / drag);
  return particle.origin + terminal * age +
         (particle.velocity - terminal) * ((1 - std::exp(-drag * age)) / drag);
}

std::vector<ParticleEmitter::Puff> ParticleEmitter::PuffsSeenBy(const Lens& lens) const {
  std::vector<Puff> puffs;
  for (int i = 0; i < particle_count(); ++i) {
    const Particle& particle = particles_[i];
    const float age = static_cast<float>(clock().time - particle.born);
    if (age >= particle.lifetime) continue;
    // One that is about to make room for a new one has to finish early.
    const float life =
        std::max(age / particle.lifetime, static_cast<float>(particle_count() - 1 - i) / max_particles);
    const Vec3 position = PositionAt(particle, age);
    const float size = particle.size * Lerp(1, growth, std::sqrt(life));
    const float share = size / (lens.PixelSize(Distance(position, lens.eye())) * lens.settings().size.y);
    const float alpha = (fade ? 1 - life * life : 1) * (1 - SmoothStep(kStartsToFade, kGone, share));
    if (alpha > 0.02f && lens.Sees({position - size / 2, position + size / 2})) {
      puffs.push_back({particle, position, size, alpha, share});
    }
  }
  return puffs;
}

Color ParticleEmitter::Tinted(const Color& color) const {
  const Ground* ground = ground_tint > 0 ? Use<Stage>().GroundUnder(last_position_) : nullptr;
  if (!ground) return color;
  const Color below = ground->ColorAt(last_position_);
  const float gain = Lerp(0.8f, 1.25f, below.a);
  return Lerp(color, {(below.r + 0.3f) * gain, (below.g + 0.3f) * gain, (below.b + 0.3f) * gain},
              ground_tint);
}

void ParticleEmitter::Collect(View& view) {
  const std::vector<Puff> puffs = PuffsSeenBy(view.lens);
  if (puffs.empty()) return;
  // A thick cloud looks the same with fewer, denser particles.
  float covered = 0;
  for (const Puff& puff : puffs) covered += puff.share * puff.share;
  const float kept = Clamp(kMostCovered[ClampInt(view.quality_level, 0, 2)] / covered, 0.15f, 1);

  const Lens::Settings& lens = view.lens.settings();
  MeshData cards;
  for (const auto& [particle, position, size, alpha, share] : puffs) {
    const float presence = SmoothStep(kept + 0.1f, kept, particle.chance);
    if (presence == 0) continue;
    // A card that cuts the ground shows a hard line, so it is drawn nearer, and smaller to match.
    const float nearer =
        lens.orthographic ? 0 : std::min(1.2f * size / Distance(position, lens.position), 0.4f);
    const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * (size * (1 - nearer) / 2);
    AddCard(cards, Lerp(position, lens.position, nearer), lens.rotation * Vec3(turn, 0),
            lens.rotation * Vec3(-turn.y, turn.x, 0),
            ToPixel(Tinted(particle.color).WithAlpha(particle.color.a * alpha * presence / kept)));
  }
  mesh_->SetData(std::move(cards));
  view.AddEffect(mesh_, material);
}

}  // namespace zav
