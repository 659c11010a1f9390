/*
 * Poses the riding camera and sets its lens for the view that cameraint selects. The chase and
 * wheel views first move a guide, cameratransform, and derive the camera's pose from it; the
 * helmet, side and head views hang the camera on a part of the rider. Several values are eased
 * from their last state by dt(), so running a view twice in a frame would advance them twice.
 */
#include "bike/camera/camera_ride.h"
#include "bike/camera/keep_in_sight.h"
#include "bike/camera/view_layers.h"
#include "bike/ride/euler.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace zav {
namespace {

// Degrees by which speed widens the chase view.
float Widening(float speed) { return std::min(speed / 3, 25.0f); }

}  // namespace

Vec3 CameraRide::InSightOf(Vec3 subject, Vec3 place) {
  const Ref<Ride> ride = bike ? bike->Get<Ride>() : nullptr;
  return KeepInSight(Use<Physics>(), subject, place, ride ? ride->Body_Bike.get() : nullptr);
}

// A view whose anchor is unset is skipped, which leaves the camera's pose as it was. The start
// camera needs Helmet_Head too; without it the ordinary chase runs.
void CameraRide::ShowView(const Ride& ride) {
  if (cameraint == kChase) RaceStartCamera&& Helmet_Head ? WatchStart() : Chase(ride);
  if (InHelmetView() && Helmet_Head) LookFromHelmet(ride);
  if (cameraint == kSideOfHelmet && Helmet_Side) LookFromSide();
  if (cameraint == kHead && Helmet_Head) LookFromHead();
  if (cameraint == kWheel) WatchWheel(ride);
}

void CameraRide::WatchStart() {
  object().SetPosition(
      InSightOf(Helmet_Head->position(), bike->position() + bike->DirectionToWorld({0, 4, -5})));
  object().LookAt(Helmet_Head->position());
  // Keeps the guide with the camera, since TrailFallenRider eases from the guide's last position.
  cameratransform->SetPose(object().position(), object().rotation());
}

void CameraRide::Chase(const Ride& ride) {
  Object& guide = *cameratransform;
  const Object& rig = *ride.Rider_Script->Rig_Root_Transform;
  SetLens(kChaseFieldOfView + Widening(ride.speed()), kChaseLayers, kChaseNearClip);
  // The wheel view parents both objects to the bike, and the helmet views parent the camera to the
  // rider, so both are detached before being placed in the world.
  guide.SetParent(nullptr);
  object().SetParent(nullptr);
  if (freecam) {
    guide.RotateAround(rig.position(), kUp, std::exchange(mouse_turn_, 0));
    guide.SetPosition(rig.position() + LookOffset[kChase]);
  } else if (ride.RiderDown()) {
    TrailFallenRider(rig.Child(0));
  } else {
    TrailBike(ride);
  }
  // Props, trees and hills that come between it and the rider, standing or fallen, push it in toward him.
  const Vec3 rider = ride.RiderDown() ? rig.Child(0).position() : rig.position();
  object().SetPose(InSightOf(rider + kUp, guide.position() + ShakingCamera), guide.rotation());
}

// It trails the way the bike is going rather than the way it points, so slides and whips are seen from the
// side.
void CameraRide::TrailBike(const Ride& ride) {
  Object& guide = *cameratransform;
  const Object& rig = *ride.Rider_Script->Rig_Root_Transform;
  const Physics_Forces& forces = ride.physicsForces;
  const Vec3 velocity = ride.Body_Bike->velocity();
  // At a crawl the velocity gives no steady direction, so the camera takes a fixed place in the
  // bike's axes instead.
  if (Length(Flattened(velocity)) > 1) {
    Vec3 offset = LookOffset[kChase];
    offset.y = Clamp(offset.y + Clamp01(Dot(velocity, rig.forward()) / 30), minYOffset, maxYOffset);
    // A larger z lies farther along the way of travel, so a camera behind the bike closes in as
    // the lens widens. At 30 straight ahead this adds 1.92 + 1.67.
    offset.z += Dot(velocity, bike->forward()) / 15.6f + Widening(Length(velocity)) / 6;
    const Vec3 target =
        rig.position() + Quat::Look(Flattened(velocity)) * offset + forces.Rotation_Force_Smooth / 40.0f;
    // Easing from the camera rather than the guide lets it glide back out from where an obstacle
    // had pushed it. With a dt of 0.02 it covers 11% of the gap.
    guide.SetPosition(Lerp(object().position(), target, 5.5f * dt()));
  } else {
    guide.SetPosition(bike->position() + bike->DirectionToWorld({0, 4, -5}));
  }
  const Vec3 aim =
      rig.position() + forces.Realtime_Force_Smooth / 100.0f + forces.Rotation_Force_Smooth / 20.0f;
  // The target is brought to the guide's height, so the pitch comes from RotOffset alone, which
  // here is a shift in space and not an angle.
  guide.LookAt(Vec3(aim.x, guide.position().y, aim.z) + RotOffset[kChase]);
}

void CameraRide::TrailFallenRider(Object& pelvis) {
  // Read and cleared at once, so at most one call after a switch jumps; later ones cover 4% of the
  // gap at a dt of 0.02.
  const bool jump = std::exchange(justSwitchedToCrashCam, false);
  const Ref<RigidBody> body = pelvis.Get<RigidBody>();
  if (!body) return;
  const float widening = Widening(body->speed());
  SetLens(kChaseFieldOfView + widening, kChaseLayers);
  const Vec3 target = pelvis.position() + LookOffset[kChase] + kForward * (widening / 6);
  cameratransform->SetPosition(Lerp(cameratransform->position(), target, jump ? 1 : 2 * dt()));
  cameratransform->LookAt(pelvis.position() + 1.5f * kUp);
}

void CameraRide::EaseWhip(const Ride& ride) {
  const float lean = ride.LeaningSideToAnim;
  if (!ride.AnyWheelTouchesGround() && std::abs(lean) > 0.5f) {
    Ease(Camera_Whip_Cockpit, WhipOffset * Vec3(1, -1, 3) * lean, 1, dt());
  } else {
    Ease(Camera_Whip_Cockpit, Vec3(0), 3, dt());
  }
}

// It follows the head's position but not its roll, so the horizon stays level.
void CameraRide::LookFromHelmet(const Ride& ride) {
  object().SetParent(Helmet_Head);
  // The limits hold each component of the sum, so bob and whip together cannot carry the camera
  // away from the head.
  object().SetLocalPosition(
      glm::clamp(LookOffset[kBareHelmet] + HeadBob(ride) + Camera_Whip_Cockpit, -0.003f, 0.007f));
  object().SetEuler(RotOffset[kHelmet] + Vec3(SmoothCameraFromForces, HelmetYaw(ride), 0));
  SetLens(HelmetFieldOfView + std::min(ride.speed() / 5, 15.0f), kHelmetLayers, 0.1f);
}

// In the space of the head's anchor, which is a hundred times the world's.
Vec3 CameraRide::HeadBob(const Ride& ride) {
  const zav::Rider& rider = *ride.Rider_Script;
  // The wobble grows to its full size at 60 and then fades: 0.5 at 30, 1 at 60, 0.75 at 80.
  const float by_speed = ride.kmh <= 60 ? Clamp01(ride.kmh / 60) : Lerp(1, 0.5f, (ride.kmh - 60) / 40);
  const float wobble = ride.FrontWheelTouchGround() ? wobbleIntensity * by_speed : 0;
  const auto sway = static_cast<float>(std::sin(6 * clock().time + 0.05 * ride.SteeringSoft));
  const auto buzz = ride.kmh > 2 ? static_cast<float>(std::sin(12 * clock().time)) : 0;
  const float side = ride.LeaningSideToAnim / 150;
  const float crouch =
      rider.Bump_forces_Y + rider.SpeedForce + rider.LeaningFloatLerp + ride.normalizedX() / 100 + 0.2f;
  // This moves stored state toward its target, so the bob depends on how often it is asked for.
  Ease(FrontSpringToCamera, (rider.SpringForceRider - 0.5f) / 125, 3, dt());

  const float x =
      side + wobble * (0.005f * sway * std::min(std::abs(ride.SteeringSoft / 35), 1.0f) + 0.003f * buzz);
  const float y = crouch / 260 + FrontSpringToCamera + std::abs(side);
  return {x + ShakingCamera / 100, y + ShakingCamera / 100, 0};
}

// He looks where he is going, and a little into the turn.
float CameraRide::HelmetYaw(const Ride& ride) {
  const Vec3 travel = Flattened(ride.Body_Bike->velocity());
  Ease(smoothedLookDir, Normalized(Dot(travel, travel) > 0.1f ? travel : Flattened(bike->forward())), 5,
       dt());
  const float heading = bike->euler().y;
  const float drift = DeltaAngle(heading, Degrees(std::atan2(smoothedLookDir.x, smoothedLookDir.z)));
  Ease(steerAmount, ride.SteeringSoft / (ride.RearWheelTouchGround() && ride.kmh < 80 ? 1 : 1.5f), 4, dt());
  // The drift is limited before the steering is added, so steering still shows in a wide slide.
  // With a limit of 30, a drift of 50 and steering of -10 give 20, where a single clamp would give
  // 30.
  return heading +
         Clamp(Clamp(drift, -maxYawOffset, maxYawOffset) + steerAmount, -maxYawOffset, maxYawOffset);
}

void CameraRide::LookFromSide() {
  object().SetParent(Helmet_Side);
  object().SetLocalPose(LookOffset[kSideOfHelmet], Quat::Euler(RotOffset[kSideOfHelmet]));
  SetLens(100, kSideLayers, 0.01f);
}

void CameraRide::LookFromHead() {
  object().SetParent(Helmet_Head);
  // The position is in the head's space, so dividing by its scale keeps the shake the same size in
  // the world.
  object().SetLocalPosition(LookOffset[kHead] + 0.25f * ShakingCamera / Helmet_Head->scale());
  const Vec3 head = Helmet_Head->euler();
  object().SetEuler({RotOffset[kHead].x + 13.6f, head.y + RotOffset[kHead].y, head.z});
  SetLens(HelmetFieldOfView, kCloseUpLayers);
}

// The view's own offset keeps the camera out of the engine and above the ground.
void CameraRide::WatchWheel(const Ride& ride) {
  Object& guide = *cameratransform;
  guide.SetParent(bike);
  guide.SetLocalPosition(RotOffset[kSideOfHelmet] + (LookOffset.Has(kWheel) ? LookOffset[kWheel] : Vec3(0)));
  guide.LookAt((bikeWheel ? bikeWheel : ride.FrontWheel)->position());
  object().SetParent(bike);
  object().SetPose(Lerp(object().position(), guide.position(), BurnoutSpeed * dt()),
                   Lerp(object().rotation(), guide.rotation(), BurnoutSpeed * dt()));
  SetLens(kChaseFieldOfView, kCloseUpLayers);
}

}  // namespace zav
