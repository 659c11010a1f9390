/*
 * Shows the state of the tyres as smoke, tinted materials and ground trails, and lets two keys
 * alter the wear. OnFrame calls these methods: ShowWear needs the AmountSwap eased just before it,
 * while ReadWearKeys runs after it, so a key press shows from the next frame.
 */
#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "platform/input/input.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/ribbons.h"

namespace zav {
namespace {

constexpr Color kDust = Color::Hex(0xdbcdc2, 50 / 255.0f);
constexpr Color kRubberSmoke = Color::Hex(0xffffff, 21 / 255.0f);

void Mark(TrailRenderer& trail, const Wheel& wheel, bool marking) {
  trail.emitting = marking && wheel.grounded();
  // The small lift along the normal keeps the ribbon from sinking into the ground.
  if (trail.emitting) trail.object().SetPosition(wheel.ground().point + wheel.ground().normal * 0.04f);
}

}  // namespace

void TireWhear_test::ShowSmoke() {
  if (!Tire_Smoke[kFront] || !Tire_Smoke[kRear]) return;
  ParticleEmitter& front = *Tire_Smoke[kFront];
  ParticleEmitter& rear = *Tire_Smoke[kRear];
  front.emitting = TireEmit[kFront] && !ride_->AI;
  rear.emitting = TireEmit[kRear] && !ride_->AI;
  if (ride_->AI) return;
  front.max_particles = 15;
  rear.max_particles = 50;
  rear.rate_over_time = Dirt ? 1 : 1.9f;
  rear.rate_over_distance = Dirt ? 15 : 20;
  rear.start_lifetime = 6;
  rear.start_speed = Dirt ? ride_->kmh : ride_->kmh / 20;
  // A slip of 30 makes puffs of size 3 on dirt and 0.5 on tarmac.
  rear.start_size = EmitAmount[kRear] / (Dirt ? 10.0f : 60.0f);
  if (Tire_Smoke_Material) Tire_Smoke_Material->SetColor("_Color", Dirt ? kDust : kRubberSmoke);
}

void TireWhear_test::ShowWear() {
  // The tint is black at 0, which is where the picture changes, so the swap between road and dirt
  // is hidden.
  const float grey = std::abs(AmountSwap);
  for (const auto* kinds : {&Tire1, &Tire2}) {
    if (!kinds->Has(tire_id)) continue;
    (*kinds)[tire_id]->SetPicture(AmountSwap < 0 ? DirtTexture : RoadTexture);
    (*kinds)[tire_id]->SetColor("_BaseColor", {grey, grey, grey});
  }
  for (const Asset<Material>& material : BikeMainMat) material->SetFloat("DirtAmount", Cleanliness());
}

void TireWhear_test::ShowTrails() {
  const Wheel& front = *ride_->Front_wheelPhys;
  const Wheel& rear = *ride_->Back_wheelPhys;
  if (Dirt_trail_rear) Mark(*Dirt_trail_rear, rear, Dirt);
  // Checked after the dirt trail, so a bike without skid ribbons still draws that one.
  if (!TireSkidG[kFront] || !TireSkidG[kRear]) return;
  Mark(*TireSkidG[kFront], front, !Dirt && TireEmit[kFront]);
  Mark(*TireSkidG[kRear], rear, !Dirt && TireEmit[kRear]);
}

void TireWhear_test::ReadWearKeys() {
  const Input& input = Use<Input>();
  // The guards keep a step from going below 0 or reaching 1: wear of 0.1 or less stays put, and
  // 0.85 rises to 0.95 and stops there.
  if (input.Pressed(Key::kLeft) && amount > 0.1f) amount -= 0.1f;
  if (input.Pressed(Key::kRight) && amount < 0.9f) amount += 0.1f;
}

}  // namespace zav
