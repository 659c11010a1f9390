/*
 * Roughens the ride over dirt by changing the wheels' radii, and eases the friction of both wheels
 * towards targets for the surface. OnCreate records the radii and the rear curves first, since the
 * later methods overwrite them on the wheels. OnStep handles the radii; OnFrame updates the look
 * and calls BlendGrip, which builds the changes and has Blend apply them to curves that are then
 * written back to the wheels.
 */
#include "bike/tyres/tire_whear.h"

#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/ribbons.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

constexpr float kMostWear = 0.99f;
constexpr float kSmallestRadius = 0.46f;

}  // namespace

ZAV_COMPONENT(TireWhear_test) {
  ZAV_FIELDS(Dirt, tire_id, SlipperyDirt, Default_TireStifness, Default_BrakesStifness, TireStifness,
             BrakesStifness, tireoverspin_stifness_Asphalt, tireoverspin_stifness_Dirt, TireTemp,
             transitionSpeed, Forward_Tarmac_Front, SideWays_Tarmac_Front, WheelColl, TireForceBlop, amount,
             Dirt_amount, AmountSwap, Tire1, Tire2, BikeMainMat, RoadTexture, DirtTexture, TireEmit,
             EmitAmount, Tire_Smoke, Tire_Smoke_Material, TireSkidG, Dirt_trail_rear);
  ZAV_ACTIONS(changeWear, changeType);
}

void TireWhear_test::OnCreate() {
  ride_ = Get<Ride>();
  forwardFriction = WheelColl[0]->forward_friction;
  sidewaysFriction = WheelColl[0]->sideways_friction;
  WheelRadius_Default = {WheelColl[0]->radius, WheelColl[1]->radius};
}

void TireWhear_test::OnStep() {
  if (InGarage(world())) Dirt = false;
  for (size_t i = 0; i < WheelColl.size(); ++i) {
    float& radius = WheelColl[i]->radius;
    if (!ride_->Ride_Enabled) {
      radius = WheelRadius_Default[i];
      continue;
    }
    // Within 0.1 of its goal a wheel draws a new one between 0.46 and its default radius, so the
    // radius keeps wandering.
    if (std::abs(radius - RandomNum[i]) < 0.1f)
      RandomNum[i] = random().Range(kSmallestRadius, WheelRadius_Default[i]);
    BumpingForce = RandomNum[1];
    if (Dirt) {
      // The rate grows with speed, 2 at 50 km/h and 0 at a standstill, so a parked bike does not
      // bob.
      Ease(radius, RandomNum[i] - TireForceBlop, std::abs(ride_->kmh / 25), dt());
    } else {
      Ease(radius, WheelRadius_Default[i], 1, dt());
    }
  }
}

void TireWhear_test::OnFrame() {
  ShowSmoke();
  amount = std::min(amount, kMostWear);
  Dirt_amount = std::max(Dirt_amount, -kMostWear);
  // Wear is shown as a positive number and dirt as a negative one, so changing surface carries
  // this through 0, at a rate that follows the speed.
  Ease(AmountSwap, Dirt ? Dirt_amount : amount, ride_->speed() / 10, dt());
  if (!ride_->AI) ShowWear();
  BlendGrip();
  ReadWearKeys();
  ShowTrails();
}

void TireWhear_test::BlendGrip() {
  AfterStifness = Default_TireStifness + (Dirt ? (tire_id == 0 ? 1.2f : 0.6f) : (tire_id == 1 ? 0.5f : 0));
  const float tyre = AfterStifness + TireStifness;
  const float brakes = Default_BrakesStifness + BrakesStifness;
  const float spin = tireoverspin * (Dirt ? tireoverspin_stifness_Dirt : tireoverspin_stifness_Asphalt);
  if (Dirt) {
    // Without spin or throttle, firm dirt gives the rear a sideways extremum slip of 0.7 - 0.6 =
    // 0.1 and the front a peak of 2 + 0.9 = 2.9. Slippery dirt leaves them at 0.7 and 2.
    const float bite = SlipperyDirt ? 0 : 1;
    const float braking = ride_->brakePower;
    Blend(forwardFriction, Forward_Dirt, {0, 0, 0, 0, tyre});
    Blend(sidewaysFriction, SideWays_Dirt, {spin / 30 - 0.6f * bite, spin / 35, -spin / 13, 0, 0});
    // Braking costs the front wheel grip on dirt: a brakePower of 2000 takes 0.5 off its forward
    // stiffness and 1 off its sideways stiffness.
    Blend(forwardFrictionFront, Forward_Dirt_Front, {0, 0, 0, 0, tyre + brakes - braking / 4000});
    Blend(sidewaysFrictionFront, SideWays_Dirt_Front,
          {0, 0.9f * bite - 0.5f * ride_->acceleration, 0, 0, -braking / 2000});
  } else {
    // 24 is the neutral temperature. The starting 30 gives -0.015, and a tyre at 4 gives +0.05, so
    // heat lowers the peak grip.
    const float rear = (24 - TireTemp[kRear]) / 400;
    const float front = (24 - TireTemp[kFront]) / 400;
    Blend(forwardFriction, Forward_Tarmac, {0, rear, 0, 0, tyre});
    Blend(sidewaysFriction, SideWays_Tarmac, {rear + spin / 30, rear + spin / 35, -spin / 13, 0, -spin / 20});
    Blend(forwardFrictionFront, Forward_Tarmac_Front, {0, front, 0, 0, tyre + brakes});
    Blend(sidewaysFrictionFront, SideWays_Tarmac_Front, {front, front, 0, 0, 0});
  }
  WheelColl[0]->forward_friction = forwardFriction;
  WheelColl[0]->sideways_friction = sidewaysFriction;
  WheelColl[1]->forward_friction = forwardFrictionFront;
  WheelColl[1]->sideways_friction = sidewaysFrictionFront;
}

void TireWhear_test::Blend(FrictionCurve& curve, GripTargets target, const GripTargets& change) const {
  // The targets come in by value, so the changes add to a copy and do not pile up in the members
  // from frame to frame.
  for (size_t i = 0; i < target.size(); ++i) target[i] += change[i];
  Ease(curve.extremum_slip, target[0], transitionSpeed, dt());
  Ease(curve.extremum_value, target[1], transitionSpeed, dt());
  Ease(curve.asymptote_slip, target[2], transitionSpeed, dt());
  Ease(curve.asymptote_value, target[3], transitionSpeed, dt());
  Ease(curve.stiffness, ride_->Ride_Enabled ? target[4] : 1, transitionSpeed, dt());
}

}  // namespace zav
