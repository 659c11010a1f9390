/*
 * Checks each map of the ride menu for a course that can be ridden and an edge that holds the
 * rider in. The list of maps is read from the content folder when the tests are registered, before
 * there is a world, and each map then runs as a test of its own. The test places the map's
 * template, lets two frames pass, and casts rays along the course and outward from the middle.
 */
#include "app/locations.h"
#include "platform/physics/physics.h"
#include "platform/scene/template.h"
#include "support/world_test.h"

namespace zav {
namespace {

// The maps of the garage's ride menu, so that a new one is tested as soon as it has a tile.
std::vector<std::string> RiddenMaps() {
  const std::string file = ContentFolders().front() + "/Tables/Maps.xml";
  std::vector<std::string> scenes;
  for (const Markup& row : ParseMarkup(ReadWholeFile(file).value_or(""), file).children) {
    scenes.push_back(row.Get<std::string>("scene"));
  }
  return scenes;
}

class MapTest : public WorldTest, public testing::WithParamInterface<std::string> {
 protected:
  std::vector<Markup> Rows(const std::string& table) {
    return world().resources().FindMarkup(std::string("Maps/") + GetParam() + "/" + table)->children;
  }
};

TEST_P(MapTest, TheCourseIsClearAndNobodyCanLeaveTheWorld) {
  world().Instantiate(*world().resources().Load<Template>(std::string("Maps/") + GetParam()));
  RunFrames(2);
  Physics& physics = world().Use<Physics>();
  const std::vector<Markup> line = Rows("Line");
  // Adding to i avoids size() - 1, which would wrap round to a huge number for an empty line.
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec3 here = line[i].Get<Vec3>("position"), next = line[i + 1].Get<Vec3>("position");
    // This vector is as long as the course is wide, so for a width of 10 the rays below start 4 to
    // either side.
    const Vec3 right = Quat::Euler(0, line[i].Get<float>("yaw"), 0) * kRight * line[i].Get<float>("width");
    const auto ground = physics.Raycast({here + kUp * 3.0f, -kUp});
    ASSERT_TRUE(ground) << i;
    EXPECT_NEAR(ground->point.y, here.y, 0.15f) << i;
    // Over a distance of 10 the course may rise by less than 5, a slope under 30 degrees. Descents
    // are not limited.
    EXPECT_LT(next.y - here.y, 0.5f * Distance(here, next)) << "too steep at " << i;
    for (const float across : {-0.4f, 0.0f, 0.4f}) {
      const Ray ahead{here + right * across + kUp * 1.5f, Normalized(next - here)};
      for (const RayHit& hit : physics.RaycastAll(ahead, {.max_distance = 8})) {
        EXPECT_NE(hit.collider->object().name(), "Obstacles") << i;
      }
    }
  }
  const float half = Rows("Look").front().Get<float>("size") / 2;
  // Rays from high above the middle, 24 in all, must each meet something within the map's half
  // size.
  for (int yaw = 0; yaw < 360; yaw += 15) {
    const auto wall = physics.Raycast({kUp * 400.0f, Quat::Euler(0, yaw, 0) * kForward});
    ASSERT_TRUE(wall) << yaw;
    EXPECT_LT(std::max(std::abs(wall->point.x), std::abs(wall->point.z)), half);
  }
}

INSTANTIATE_TEST_SUITE_P(All, MapTest, testing::ValuesIn(RiddenMaps()));

}  // namespace
}  // namespace zav
