/*
 * Loads scenes as a bundle would bring them, strips them with SceneSanitizer and checks what is
 * left. The order is load asleep, SanitizeScene, one frame, ConfirmSanitization; a scene is woken
 * only after that, so its own scripts never get to run. SanitizeScene reports whether it removed
 * something, while the verdict counts what is still unwanted, so the two can differ.
 */
#include "mods/bundles/scene_sanitizer.h"

#include "platform/assets/expander.h"
#include "platform/scene/world.h"
#include "platform/ui/layout/ui_rect.h"
#include "support/world_test.h"

namespace zav {
namespace {

class SceneSanitizerTest : public WorldTest {
 protected:
  // Builds a scene from outside, asleep, as a bundle's scene is.
  Scene& Inert(std::string_view xml) {
    const auto markup = std::make_shared<const Markup>(Expand(ParseMarkup(xml, "test"), world().resources()));
    // The last argument marks the scene as coming from a bundle, and the test relies on it
    // arriving asleep.
    const auto load = world().scenes().LoadMarkup("Outside", markup, "bundle:test");
    RunFrames(1);
    // finished holds a value only once the load is done, which is why a frame runs first.
    Scene& scene = *load->finished.value();
    EXPECT_FALSE(scene.awake());
    return scene;
  }
  SceneSanitizer::Verdict StripAndCheck(Scene& scene) {
    SceneSanitizer::SanitizeScene(scene);
    // The frame lets the removals take effect before the scene is counted.
    RunFrames(1);
    return SceneSanitizer::ConfirmSanitization(scene);
  }
};

TEST_F(SceneSanitizerTest, StripsWidgetsAndScriptsAndPassesWhatIsLeft) {
  Scene& scene = Inert(R"xml(<Scene>
    <Object name="Windmill"><MeshRenderer mesh="Meshes/Box"/><Spinner speed="0 90 0"/></Object>
    <Object name="Sign">
      <Button click="Windmill:SetActive(false)"/>
      <Object name="Face"><MeshRenderer mesh="Meshes/Box"/></Object>
    </Object>
    <Object name="Rock"><MeshRenderer mesh="Meshes/Box"/></Object>
  </Scene>)xml");
  EXPECT_TRUE(SceneSanitizer::SanitizeScene(scene));
  RunFrames(1);
  const SceneSanitizer::Verdict verdict = SceneSanitizer::ConfirmSanitization(scene);
  EXPECT_EQ(verdict.count, 0) << verdict.report;
  // Three roots became two: Sign is removed as a whole object, Face included, whereas Windmill
  // loses only its Spinner and keeps its renderer.
  ASSERT_EQ(scene.roots().size(), 2u) << "the button went with the renderer below it";
  const Object& windmill = *scene.roots()[0];
  ASSERT_EQ(windmill.components().size(), 1u);
  EXPECT_EQ(windmill.components()[0]->type().name, "MeshRenderer");

  scene.Wake();
  RunFrames(30);
  // With a y speed of 90, a Spinner still at work would have turned the windmill during these 30
  // frames.
  EXPECT_EQ(windmill.euler(), Vec3(0)) << "nothing of the scene's own ran";
}

TEST_F(SceneSanitizerTest, ABareCanvasIsLeftAndCountedAndAPlainSceneHasNothingToStrip) {
  Scene& canvas = Inert(R"xml(<Scene><Object name="Screen"><Canvas/></Object></Scene>)xml");
  // False because nothing was removed, not because the scene passed: the Canvas stays and the
  // check below counts it.
  EXPECT_FALSE(SceneSanitizer::SanitizeScene(canvas));
  RunFrames(1);
  const SceneSanitizer::Verdict verdict = SceneSanitizer::ConfirmSanitization(canvas);
  EXPECT_EQ(verdict.count, 1);
  EXPECT_THAT(verdict.report,
              ::testing::StartsWith("[Sanitizer CHECK] FAILED - Found 1 dangerous elements!\n"));
  EXPECT_THAT(verdict.report, ::testing::HasSubstr("Canvas found: Screen"));

  Scene& plain = Inert(
      R"xml(<Scene><Object name="Rock"><Object name="Moss"><MeshRenderer mesh="Meshes/Box"/></Object></Object></Scene>)xml");
  EXPECT_FALSE(SceneSanitizer::SanitizeScene(plain));
  EXPECT_EQ(StripAndCheck(plain).count, 0);
  // The path starts at the root object and leaves out the scene's name.
  EXPECT_EQ(SceneSanitizer::GetFullPath(plain.roots()[0]->Child(0)), "Rock/Moss");
}

TEST_F(SceneSanitizerTest, TellsTheEnginesKindsFromTheGames) {
  Object& object = Build(R"(<Object><MeshRenderer mesh="Meshes/Box"/><Spinner/><Sprite/><Canvas/></Object>)");
  const auto& parts = object.components();
  const auto kind = [&](std::string_view name) -> const Component& {
    // The result is dereferenced without a check, so ask only for kinds present in the markup
    // above.
    return **std::ranges::find_if(parts, [&](const auto& c) { return c->type().name == name; });
  };
  EXPECT_FALSE(SceneSanitizer::IsScript(kind("MeshRenderer")));
  EXPECT_TRUE(SceneSanitizer::IsScript(kind("Spinner")));
  EXPECT_TRUE(SceneSanitizer::IsDangerous(kind("Sprite")));
  // A Canvas is not among the dangerous kinds, though ConfirmSanitization still counts one that is
  // left in a scene.
  EXPECT_FALSE(SceneSanitizer::IsDangerous(kind("Canvas")));
  EXPECT_FALSE(SceneSanitizer::IsDangerous(UiRect::Of(object))) << "a canvas's own rectangle";
}

}  // namespace
}  // namespace zav
