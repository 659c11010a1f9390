/*
 * Builds a small bike from markup for each row of a table and asks IsPlayerFrame whether its Frame
 * collider counts. The first row is the combination that does; the others each change one thing,
 * the bike's tag, the Local flag or the part's tag, so a failure points to a single condition.
 */
#include "race/player_bike.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/physics/collider.h"
#include "support/world_test.h"

namespace zav {
namespace {

class PlayerBikeTest : public WorldTest {};

// Timed gates count the player alone: not rivals, remote copies, or other parts of the player's bike.
TEST_F(PlayerBikeTest, OnlyTheFrameOfTheLocalPlayersBikeCrossesAGate) {
  struct Case {
    const char* bike_tag;
    bool local;
    const char* part_tag;
    bool counts;
  };
  for (const Case& c : {Case{"Bike", true, "BikeCols", true}, Case{"AI", true, "BikeCols", false},
                        Case{"Bike", false, "BikeCols", false}, Case{"Bike", true, "Untagged", false}}) {
    Object& bike =
        Build(fmt::format("<Object tag='{}'><PlayerBeh player_type='' Local='{}'/><Object name='Frame' "
                          "tag='{}'><SphereCollider/>"
                          "</Object></Object>",
                          c.bike_tag, c.local, c.part_tag));
    EXPECT_EQ(IsPlayerFrame(*bike.FindChild("Frame")->Get<Collider>()), c.counts) << c.bike_tag << c.part_tag;
    bike.Destroy();
  }
}

}  // namespace
}  // namespace zav
