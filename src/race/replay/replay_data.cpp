/*
 * Reads the state of a ride into a sample, blends two samples, and writes a sample back onto a
 * ride. One table pairs each pose value of the sample with the field of the rider's script that
 * takes it and with the place in the animator it is read from, so that Take, Between and Apply
 * walk the same list and cannot drift apart. The other numbers are blended through a second list
 * but read and written by hand. The velocities are sampled and never applied here.
 */
#include "race/replay/replay_data.h"

#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"

namespace zav {
namespace {

// A value of the rider's pose: a parameter of his animator, or else the play position of a layer.
struct PoseChannel {
  float ReplayData::*sample;
  float StreamedPose::*pose;
  const char* parameter;
  int layer = 0;
};

// An entry without a parameter is read as the play position of its layer. The others leave the
// layer at 0, which Take then ignores. A value listed here is sampled, blended and applied with no
// further code.
constexpr PoseChannel kPoseChannels[] = {
    {&ReplayData::NormalizedTime1, &StreamedPose::Final_Leaning_Sync, nullptr, kLeanLayer},
    {&ReplayData::NormalizedTime2, &StreamedPose::Final_Steering_Up_Sync, nullptr, kUpperBodyLayer},
    {&ReplayData::NormalizedTime3, &StreamedPose::Final_Steering_Down_Sync, nullptr, kLegsLayer},
    {&ReplayData::SteeringType, &StreamedPose::Final_SteeringType, "SteeringType"},
    {&ReplayData::LeaningType, &StreamedPose::Final_LeaningType, "LeaningType"},
    {&ReplayData::HeadMotion_X, &StreamedPose::Final_HeadMotion_X, "HeadMotion_X"},
    {&ReplayData::HeadMotion_Y, &StreamedPose::Final_HeadMotion_Y, "HeadMotion_Y"},
    {&ReplayData::RacePos_Steering_X, &StreamedPose::Final_RacePos_Steering_X, "RacePos_Steering_X"},
    {&ReplayData::Physics_Bump_Y, &StreamedPose::Final_Physics_Bump_Y, "Physics_Bump_Y"},
    {&ReplayData::Steering_Lean_Steering, &StreamedPose::Final_Steering_Lean_Steering,
     "Steering_Lean_Steering"},
};

// These blend in a straight line. A number that is in neither list keeps the earlier sample's
// value in Between unless it is blended there by hand, as the angle of the rear spring is.
constexpr float ReplayData::*kOtherNumbers[] = {&ReplayData::EngineRPM, &ReplayData::EngineAcceleration,
                                                &ReplayData::idle_layer, &ReplayData::FrontSpringPosition,
                                                &ReplayData::Engine_KMH};

}  // namespace

ReplayData ReplayData::Take(const Ride& ride, double timestamp) {
  const Animator& rider = *ride.Rider;
  const PlayerBeh& binding = *ride.Get<PlayerBeh>();
  ReplayData sample{.position = ride.object().position(),
                    .rotation = ride.object().rotation(),
                    .timestamp = timestamp,
                    .EngineRPM = ride.Engine_Rpm,
                    .EngineAcceleration = ride.acceleration,
                    .idle_layer = rider.Weight(kFootDownLayer),
                    .FrontSpringPosition = binding.FrontSpring->local_position().y,
                    .RearSpringPosition = binding.RearSpring->local_euler().x,
                    .Engine_KMH = ride.kmh,
                    .velocity = ride.Body_Bike->velocity(),
                    .angularVelocity = ride.Body_Bike->angular_velocity()};
  // The pose values are left at 0 by the initializer above and are filled in from the table.
  for (const PoseChannel& channel : kPoseChannels) {
    sample.*channel.sample =
        channel.parameter ? rider.Parameter(channel.parameter) : rider.StateTime(channel.layer);
  }
  return sample;
}

ReplayData ReplayData::Between(const ReplayData& from, const ReplayData& to, float share) {
  // Starting from a copy means that whatever is not blended below, namely the timestamp and both
  // velocities, stays that of the earlier sample.
  ReplayData sample = from;
  sample.position = Lerp(from.position, to.position, share);
  sample.rotation = Lerp(from.rotation, to.rotation, share);
  // The swingarm rests at 0, so its angle keeps crossing from 359 to 1.
  sample.RearSpringPosition = LerpAngle(from.RearSpringPosition, to.RearSpringPosition, share);
  // At a share of 0.25, an EngineRPM of 4000 in one sample and 6000 in the next gives 4500.
  for (const auto number : kOtherNumbers) sample.*number = Lerp(from.*number, to.*number, share);
  for (const PoseChannel& channel : kPoseChannels)
    sample.*channel.sample = Lerp(from.*channel.sample, to.*channel.sample, share);
  return sample;
}

void ReplayData::Apply(Ride& ride, bool moving) const {
  PlayerBeh& binding = *ride.Get<PlayerBeh>();
  ride.object().SetPose(position, rotation);
  // A copy eases its engine toward the binding's values, so both are written.
  ride.Engine_Rpm = binding.Engine_RPM = EngineRPM;
  ride.acceleration = binding.Acceleration_MP = EngineAcceleration;
  binding.EngineKMH = moving ? Engine_KMH : 0;

  StreamedPose& pose = *ride.Rider_Script;
  for (const PoseChannel& channel : kPoseChannels) pose.*channel.pose = this->*channel.sample;
  pose.Final_idle_Layer = idle_layer;

  // Only the height of the front spring is sampled, so x and z are read back from the bike to keep
  // the spring in its place.
  const Vec3 fork = binding.FrontSpring->local_position();
  binding.FrontSpring->SetLocalPosition({fork.x, FrontSpringPosition, fork.z});
  binding.RearSpring->SetLocalEuler({RearSpringPosition, 0, 0});
}

}  // namespace zav
