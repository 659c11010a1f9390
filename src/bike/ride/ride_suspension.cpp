/*
 * Poses the visible wheels, swingarm and fork from the physics wheels, and shifts the wheel pivots
 * to make the bike squat and dive. PlaceRearWheel also yields wheeldumppitch and SpringToAnim,
 * which sound and animation read. PlaceFrontWheel works out finalY before calling PlaceFork, which
 * depends on it.
 */
#include "bike/ride/ride.h"
#include "platform/physics/wheel.h"

namespace zav {
namespace {

constexpr float kForkScale = 8;  // The fork's slider sits in a frame this much smaller than the world.
constexpr float kSwingarmSpan = 2.2f;

}  // namespace

void Ride::PlaceRearWheel(bool spin) {
  if (spin) BackWheel_Obj->SetLocalEuler({Back_wheelPhys->roll_degrees(), 0, 0});
  Object& hub = *BackWheel_Obj->parent();
  const float height = hub.parent()->PointToLocal(Back_wheelPhys->hub_position()).y;
  hub.SetLocalPosition({0, height, 0});
  BackWheel->SetLocalPosition(Vec3(0));
  // Half-angle form: a height of 0.22 gives x = 0.1, a turn of about 11 degrees.
  RearSpringFollow_Obj->SetLocalRotation(Normalized(Quat{height / kSwingarmSpan, 0, 0, 1}));
  wheeldumppitch = std::abs(height) * 1.1f;
  SpringToAnim = height * 2;

  // Raising a wheel's pivot lowers that end of the bike.
  float squat = 0.1f;
  if (RearWheelTouchGround()) {
    // Full throttle raises the pivot by 0.25, and leaning back by 0.5 adds another 0.1.
    if (acceleration > 0.5f && clutch == 0) squat = acceleration * 0.25f;
    if (LeaningSoft < 0) squat -= LeaningSoft / 5;
  }
  Ease(acc_force, squat, 3, dt());
  BackWheel->parent()->SetLocalPosition(def_backwheel_pivot_pos + kUp * acc_force);
}

void Ride::PlaceFrontWheel() {
  const bool grounded = FrontWheelTouchGround();
  const float extension = (Front_wheelPhys->hub_position().y - FrontWheel->position().y) * kForkScale;
  // The fork never closes past -2, and in the air it eases out to -4 instead of following the
  // wheel.
  finalY = extension > -2 ? -2 : grounded ? extension : Lerp(finalY, -4, 3 * dt());
  PlaceFork();
  // One rpm is 6 degrees a second.
  FrontWheel_Obj->Rotate({Front_wheelPhys->rpm() * 6 * dt(), 0, 0});

  const bool braking = brakePower > 5;
  if (grounded && (LeaningSoft > 0.2f || (braking && speed() <= 5))) {
    Ease(springextraposweight, LeaningSoft, 3, dt());
  } else {
    Ease(springextraposweight, grounded && braking ? 0.5f : 0, 5, dt());
  }
  FrontWheel->parent()->parent()->SetLocalPosition(def_frontwheel_pivot_pos + kUp * springextraposweight);
}

void Ride::PlaceFork() {
  Object& fork = *FrontSpringFollow_Obj;
  const Vec3 extended = springoffset + kUp * finalY;
  if (!IsSnowMobile()) return fork.SetLocalPosition(extended);
  // The skis stay flat on the snow while the machine leans.
  const float lean = FrontWheelTouchGround() ? LeaningSideToAnim : 0;
  // A roll of 8 degrees is 0.1 here, which tilts the skis by -10 degrees and moves them 0.3 along
  // the fork's forward axis.
  fork.SetLocalPose(Lerp(fork.local_position(), extended + kForward * (3 * lean), 5 * dt()),
                    Lerp(fork.local_rotation(), Quat::Euler(lean * -100, 0, 0), 5 * dt()));
}

}  // namespace zav
