/*
 * Steers the local bike by posting gamepad axes. One of two entry points picks a target and a
 * speed: FollowCourse from the riding line, Approach from a given place. Both pass them to Head,
 * which turns heading and speed errors into stick and triggers and backs off when the bike is
 * stuck. The nearest point and the two timers carry over from call to call.
 */
#include "drive/autopilot.h"

#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "platform/scene/scenes.h"

namespace zav::drive {
namespace {

constexpr float kPointSpacing = 12;
constexpr float kDeadZone = 0.15f;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

void Control(Player& player, float steer, float throttle, float brake) {
  // The stick jumps past the dead zone, so small corrections count: a steer of 0.5 is posted as
  // 0.575.
  player.PostPad(PadAxisEvent{0, PadAxis::kLeftX, Sign(steer) * Lerp(kDeadZone, 1, std::abs(steer))});
  player.PostPad(PadAxisEvent{0, PadAxis::kRightTrigger, Clamp01(throttle)});
  player.PostPad(PadAxisEvent{0, PadAxis::kLeftTrigger, Clamp01(brake)});
}

}  // namespace

Autopilot::Autopilot(Player& player, float pace) : player_(player), pace_(pace) {
  World& world = player.world();
  const auto table = world.resources().FindMarkup("Maps/" + world.scenes().active().name() + "/Line");
  if (!table) throw Failure("this scene has no course");
  for (const Markup& row : table->children)
    line_.push_back({row.Get<Vec3>("position"), row.Get<float>("speed")});
  closed_ = Distance(line_.front().position, line_.back().position) < 2 * kPointSpacing;
}

void Autopilot::LetGo(Player& player) {
  player.pilot = nullptr;
  Control(player, 0, 0, 0);
}

const Autopilot::Point& Autopilot::PointAhead(int count) const {
  const int size = static_cast<int>(line_.size());
  // Wraps on a closed line and stays on the last point of an open one. With 40 points, one ahead
  // of index 39 is 0 or 39.
  return line_[closed_ ? (nearest_ + count) % size : std::min(nearest_ + count, size - 1)];
}

void Autopilot::TrackNearestPoint(Vec3 position) {
  const auto away = [&](const Point& point) { return Length(Level(point.position - position)); };
  // Searches the whole line at the start or when over 60 away; otherwise the loop below only steps
  // forward, so a nearby stretch of the course is not picked by mistake.
  if (nearest_ < 0 || away(PointAhead(0)) > 5 * kPointSpacing) {
    nearest_ = static_cast<int>(std::ranges::min_element(line_, {}, away) - line_.begin());
  }
  while (away(PointAhead(1)) < away(PointAhead(0)))
    nearest_ = static_cast<int>(&PointAhead(1) - line_.data());
}

void Autopilot::FollowCourse() {
  const Ref<Ride> ride = FindLocalRide(player_.world());
  if (!ride) return;
  const Vec3 position = ride->object().position();
  TrackNearestPoint(position);

  // It aims at a place that slides along the line, further ahead the faster it goes.
  const Vec3 along = Normalized(PointAhead(1).position - PointAhead(0).position);
  // Counted in points: 6 past the nearest point at speed 20 gives (6 + 10 + 9) / 12, about 2.08,
  // so the target lies just beyond the second point ahead.
  const float reach =
      std::max(0.0f, Dot(position - PointAhead(0).position, along) + 10 + 0.45f * ride->speed()) /
      kPointSpacing;
  const int whole = static_cast<int>(reach);
  const Vec3 target = Lerp(PointAhead(whole).position, PointAhead(whole + 1).position, reach - whole);
  const bool at_end = !closed_ && nearest_ + 1 == std::ssize(line_);
  if (at_end) return Control(player_, 0, 0.3f, 0);
  Head(*ride, target, pace_ * std::min(PointAhead(0).kmh, PointAhead(1).kmh));
}

bool Autopilot::Approach(Vec3 place, float reach) {
  const Ref<Ride> ride = FindLocalRide(player_.world());
  if (!ride) return false;
  const float left = Length(Level(place - ride->object().position())) - reach;
  if (left > 0) {
    // Slows as it nears: 10 left asks for 20 km/h, and from about 43 on the cap of 60 holds.
    Head(*ride, place, std::min(8 + 1.2f * left, 60.0f));
    return false;
  }
  Control(player_, 0, 0, ride->kmh > 1);
  return ride->kmh <= 1;
}

void Autopilot::Head(const Ride& ride, Vec3 target, float kmh) {
  const float dt = player_.world().clock().delta;
  const float off_course =
      SignedAngle(Level(ride.object().forward()), Level(target - ride.object().position()), kUp);
  stalled_ = ride.Ride_Enabled && !ride.RiderDown() && ride.speed() < 1 ? stalled_ + dt : 0;
  if (stalled_ > 12) backing_ = 4;
  if ((backing_ -= dt) > 0) {
    stalled_ = 0;
    return Control(player_, -Sign(off_course), 0, 1);
  }
  if (ride.Airborne()) return Control(player_, 0, 0.3f, 0);
  // In a wheelie the speedometer, which reads the front wheel, runs down while the bike speeds up.
  if (!ride.FrontWheelTouchGround() && ride.normalizedX() < -30) return Control(player_, 0, 0, 0);
  const float wanted = std::abs(off_course) > 50 ? std::min(kmh, 20.0f) : kmh;
  // For a wanted 40, throttle is full up to 37 and falls to none at 43; the brake begins at 44 and
  // is full at 52. Steering is full from 22 degrees off.
  Control(player_, Clamp(off_course / 22, -1, 1), (wanted + 3 - ride.kmh) / 6, (ride.kmh - wanted - 4) / 8);
}

}  // namespace zav::drive
