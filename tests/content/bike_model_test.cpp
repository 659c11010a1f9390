/*
 * Inspects the bike model itself, without riding it: where the axles stand, how much there is to
 * draw, and whether the rider's hands and feet stay where they belong. The stance and trick tests
 * set the animator directly and then ask WorstReach for the limb farthest from its target.
 */
#include "platform/animation/animator.h"
#include "platform/animation/limb_reach.h"
#include "platform/render/mesh_renderer.h"
#include "support/world_test.h"

namespace zav {
namespace {

class BikeModel : public WorldTest {
 protected:
  // How far the limb that strays most is from its grip or peg.
  float WorstReach(Object& model) {
    // Applies the current animation at once, so the limbs are measured in the stance just set and
    // not in an earlier one.
    model.FindDescendant("Ride_Steer")->Get<Animator>()->Pose();
    float worst = 0;
    for (const Ref<LimbReach>& limb : model.GetAllInChildren<LimbReach>()) {
      worst = std::max(worst, Distance(limb->object().position(), limb->target->position()));
    }
    return worst;
  }
};

TEST_F(BikeModel, EveryMachineStandsOnItsAxlesWithinTheDrawingBudget) {
  // Builds one model for each row of the table and a last one with the default looks. The cockpit
  // arms are taken out, so they do not count towards the budget.
  Object& all = Build(R"(<Object><Repeat table="Tables/Bikes">
      <Use template="Bikes/Model" shape="${shape}" steering="${steering}" rival="${texture}"><Remove path="CockpitArms"/></Use>
    </Repeat><Use template="Bikes/Model"><Remove path="CockpitArms"/></Use></Object>)");
  for (const Ref<Object>& model : all.children()) {
    EXPECT_LT(Distance(model->FindDescendant("FrontWheel")->position(), Vec3(0, 0.41f, 1.45f)), 0.01f);
    EXPECT_LT(Angle(model->FindDescendant("FrontWheel")->rotation(), Quat()), 0.2f);
    size_t triangles = 0, parts = 0;
    for (const Ref<MeshRenderer>& renderer : model->GetAllInChildren<MeshRenderer>()) {
      for (const auto& part : renderer->mesh->data().parts) {
        triangles += part.size() / 3;
        // Adds one for each part that has triangles; empty parts cost nothing to draw.
        parts += !part.empty();
      }
    }
    EXPECT_LT(triangles, 16'500u);
    EXPECT_LE(parts, 30u);
  }
}

TEST_F(BikeModel, HandsAndFeetStayOnInEveryStance) {
  Object& model = Build(R"(<Use template="Bikes/Model"/>)");
  Animator& rider = *model.FindDescendant("Ride_Steer")->Get<Animator>();
  // At full weight these layers show completely, so a limb that strays is not hidden by blending.
  for (int layer : {1, 2, 8}) rider.SetWeight(layer, 1);
  for (float standing : {0, 1}) {
    for (float lean : {0.0f, 0.5f, 1.0f}) {
      for (float steer : {-25, 0, 25}) {
        for (float bump : {-1, 1}) {
          rider.SetParameter("SteeringType", standing);
          rider.SetParameter("Physics_Bump_Y", bump);
          rider.PlayAt("Leaning", 0, lean);
          // Turns the angle into a place in the animation: -25 gives 0.75, 0 gives 0.5 and 25
          // gives 0.25. The bars are turned by the same angle below, and the hands must stay on
          // them.
          for (int layer : {1, 2}) rider.PlayAt("Steering", layer, 0.5f - steer / 100);
          model.FindDescendant("SteerTop")->SetLocalEuler({-114, -0.47f, steer - 90});
          EXPECT_LT(WorstReach(model), 0.06f) << standing << " " << lean << " " << steer << " " << bump;
        }
      }
    }
  }
}

TEST_F(BikeModel, TricksAreOverInTimeToLand) {
  Object& model = Build(R"(<Use template="Bikes/Model"/>)");
  Animator& rider = *model.FindDescendant("Ride_Steer")->Get<Animator>();
  rider.SetWeight(5, 1);
  for (const char* trick : {"Superman", "CanCan", "HeelClicker", "NacNac", "NoHander", "Cordova"}) {
    rider.PlayAt(trick, 5, 0);
    RunSeconds(1);
    EXPECT_TRUE(rider.IsIn(trick, 5));
    // Each trick must still play after 1 s and be over by 1.18 s, with the limbs back in their
    // places.
    RunSeconds(0.18f);
    EXPECT_TRUE(rider.IsIn("New State", 5)) << trick;
    EXPECT_LT(WorstReach(model), 0.06f) << trick;
  }
}

}  // namespace
}  // namespace zav
