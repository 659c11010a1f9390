/*
 * Checks the conventions of rotations, in degrees, and of curves, so that a change of sign, order
 * or range shows up here.
 */
#include "platform/math/rotation.h"

#include <gtest/gtest.h>

#include "platform/math/curve.h"

namespace zav {
namespace {

TEST(RotationTest, IsLeftHandedAndReadsBackInZeroTo360) {
  EXPECT_LT((Quat::Euler(30, 0, 0) * kForward).y, 0);
  EXPECT_LT(Distance(Quat::Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  // Turning about z first takes right to up, which the turn about y leaves alone. In the other
  // order the result would point backward.
  EXPECT_LT(Distance(Quat::Euler(0, 90, 90) * kRight, kUp), 1e-5f) << "z turns before y";
  for (const Vec3& angles :
       {Vec3(0), Vec3(350, 10, 200), Vec3(45, 270, 5), Vec3(90, 120, 0), Vec3(0, 180, 0)}) {
    const Quat q = Quat::Euler(angles);
    EXPECT_LT(Distance(q.EulerAngles(), angles), 0.05f);
    EXPECT_EQ(q.Pitch(), q.EulerAngles().x);
    EXPECT_LT(Angle(Quat::Look(q * kForward, q * kUp), q), 0.01f);
    EXPECT_LT(Distance(TransformVector(Compose({}, q), Vec3(1, 2, 3)), q * Vec3(1, 2, 3)), 1e-4f);
  }
}

TEST(RotationTest, NoneAndZeroAxesChangeNothing) {
  const Quat q = Quat::Euler(10, 20, 30);
  EXPECT_EQ(Quat::None().EulerAngles(), Vec3());
  EXPECT_EQ(Quat::None().Pitch(), 0);
  // None is not a rotation to turn towards: even a full step leaves q as it was.
  EXPECT_EQ(Slerp(q, Quat::None(), 1), q);
  EXPECT_EQ(RotateTowards(q, Quat::None(), 90), q);
  // An axis of zero length has no direction, so the result is the identity.
  EXPECT_EQ(Quat::AngleAxis(40, {}), Quat());
  EXPECT_LT(Distance(Quat::FromTo(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(CurveTest, PassesThroughItsPointsWithoutOvershooting) {
  const Curve curve({{0, 0.7f}, {0.3f, 0.85f}, {0.75f, 1}, {1, 0.9f}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.85f);
  EXPECT_FLOAT_EQ(curve.Evaluate(5), 0.9f);
  // The highest point is 1, and a smooth curve through it could easily rise above that between
  // points.
  for (float x = 0; x < 1; x += 0.01f) EXPECT_LE(curve.Evaluate(x), 1.0001f);
  EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 4}}).Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace zav
