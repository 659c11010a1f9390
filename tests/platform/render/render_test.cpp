/*
 * Draws small scenes and checks single pixels of the result. The fixture supplies flat paints, a
 * camera, cards to look at and an offscreen window, which opens when the renderer first needs a
 * screen. Tests read the picture through Capture, or through a picture's image() when a camera
 * draws into a target, and some check that the window stays unopened until then. Most of the pixel
 * positions follow from the size of the screen and the camera's view of -1 to 1.
 */
#include <GLES3/gl3.h>

#include "platform/device/device.h"
#include "platform/device/window.h"
#include "platform/render/camera.h"
#include "platform/render/graphics_settings.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/post_effects.h"
#include "platform/render/renderer.h"
#include "platform/render/ribbons.h"
#include "platform/render/simplify.h"
#include "platform/render/stage.h"
#include "platform/render/thumbnails.h"
#include "platform/scene/template.h"
#include "support/world_test.h"

namespace zav {
namespace {

// In the fixture camera's view a unit is 32 pixels: x lands in column 32 + 32x and y in row 32 +
// 32y, counted from the bottom. A card centred at (-0.5, 0.5) therefore has its middle at (16,
// 48).
constexpr int kSide = 64;

MATCHER_P(Shows, rgb, "") {
  const Pixel wanted = ToPixel(Color::Hex(rgb));
  *result_listener << "which is " << +arg.r << " " << +arg.g << " " << +arg.b;
  // The three differences are summed, which leaves room for rounding. Alpha is not compared.
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 12;
}

class RenderTest : public WorldTest {
 protected:
  void SetUp() override {
    AddFile("Paints.xml", R"(<Library>
      <Material name="Red" shader="unlit" color="#ff0000"/>
      <Material name="Green" shader="unlit" color="#00ff00"/>
      <Material name="Glass" shader="unlit" blend="alpha" color="#0000ff80"/>
      <Material name="Matt"/>
      <Material name="Blue" shader="unlit" color="#0000ff"/>
      <Material name="Rim" shader="outline" color="#ff0000" outline="0.05" orthogonal="1"/>
    </Library>)");
    AddFile("Film.xml", R"(<RenderTarget width="16" height="16"/>)");
    AddFile("Bead.xml", R"(<Template><Object name="Bead">
      <Object name="Ball" position="9 0 0"><MeshRenderer mesh="Meshes/Sphere" material="Paints/Green"/></Object>
      <Object name="Off" active="false" scale="50"><MeshRenderer mesh="Meshes/Box" material="Paints/Red"/></Object>
    </Object></Template>)");
    world().Use<Device>().screen_size = Vec2(kSide);
    // Stored, not called, so window_ stays null until something really has to be drawn.
    renderer().open_screen = [this] {
      window_ = std::make_unique<Window>(Window::Options{.width = kSide, .height = kSide, .offscreen = true});
      Renderer::Screen screen{.show = [this] { window_->Present(); }};
      if (window_->has_showing_context()) {
        screen.hold_showing_context = [this](bool hold) { window_->HoldShowingContext(hold); };
      }
      return screen;
    };
  }
  void TearDown() override {
    WorldTest::TearDown();
    // The renderer's callbacks point into this fixture, whose members, the window among them, are
    // destroyed after TearDown.
    Restart();
  }

  Renderer& renderer() { return world().Use<Renderer>(); }
  // Looks along z from the origin, and sees -1..1 both ways.
  Camera& AddCamera(const std::string& fields = "") {
    return *Build(
                R"(<Object name="Eye"><Camera orthographic="true" orthographic_size="1" background="#000000" )" +
                fields + "/></Object>")
                .Get<Camera>();
  }
  Object& AddCard(const std::string& paint, const std::string& attributes) {
    return Build("<Object name='Card' " + attributes + "><MeshRenderer mesh='Meshes/Quad' material='Paints/" +
                 paint + "'/></Object>");
  }

  std::unique_ptr<Window> window_;
};

TEST_F(RenderTest, NearThingsHideFarOnesAndGlassBlendsAtAnyRenderScale) {
  AddCamera("mask='all but 9'");
  // The glass is nearest and is added first, yet it must be blended over the red card behind it:
  // about half of each colour, 0x800080.
  AddCard("Glass", "position='0.5 0.5 1'");
  // A scale of -1 reverses the card's winding, which must not make it count as seen from behind,
  // as the last card is.
  AddCard("Green", "position='-0.5 0.5 2' scale='-1 1 1'");
  AddCard("Red", "position='0 0.5 3' scale='2 1 1'");
  AddCard("Red", "position='-0.5 -0.5 1' layer='9'");
  AddCard("Red", "position='0.5 -0.5 1' rotation='0 180 0'");
  for (const float scale : {1.0f, 0.5f}) {
    // The same pixel positions are checked at both scales, so the captured image has to keep its
    // size.
    world().Use<GraphicsSettings>().render_scale = scale;
    const Image image = renderer().Capture();
    EXPECT_THAT(image.At(16, 48), Shows(0x00ff00)) << "mirrored, in front";
    EXPECT_THAT(image.At(48, 48), Shows(0x800080)) << "glass over red";
    EXPECT_THAT(image.At(16, 16), Shows(0x000000)) << "masked out";
    EXPECT_THAT(image.At(48, 16), Shows(0x000000)) << "seen from behind";
  }
}

TEST_F(RenderTest, CamerasShareTheScreenInOrderUnderTheOverlay) {
  // Made first but with the higher order. Drawn in order of creation, the second camera's green,
  // which fills the screen, would cover this blue half.
  AddCamera("order='1' viewport='0.5 0 0.5 1'").background = Color::Hex(0x0000ff);
  AddCamera().background = Color::Hex(0x00ff00);
  const auto picture = MakeAsset<Picture>(Image(4, 4, kWhite));
  picture->mipmaps = false;
  renderer().build_overlay = [&](Overlay& overlay) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(200, 0), Vec2(0, 200)}) {
      // The shared texture coordinate, 0.875 * 4 = 3.5, is the middle of the picture's last texel,
      // (3, 3).
      overlay.vertices.push_back({corner, Vec2(0.875f), {255, 255, 255, 255}});
    }
    overlay.indices = {0, 1, 2};
    // The triangle covers the screen, and the batch's rectangle cuts it down to eight rows, so the
    // cameras still show at row 32.
    overlay.batches.push_back({picture, {0, 0, kSide, 8}, 0, 3});
  };
  const Image image = renderer().Capture();
  EXPECT_THAT(image.At(16, 32), Shows(0x00ff00));
  EXPECT_THAT(image.At(48, 32), Shows(0x0000ff));
  EXPECT_THAT(image.At(48, 4), Shows(0xffffff));

  // Only one texel of the four lands inside the picture, the one that the overlay shows. The
  // picture has been drawn once already, so the change has to reach the copy in use.
  picture->Paste(Image(2, 2, Color::Hex(0xff0000)), 3, 3);
  EXPECT_THAT(renderer().Capture().At(48, 4), Shows(0xff0000));
}

TEST_F(RenderTest, PicturesReachTheScreenInTheOrderTheyWereDrawn) {
  std::vector<Pixel> shown;  // In the middle of the screen.
  // The capture copies the old opener before the assignment replaces it; the new one calls it and
  // swaps in its own show.
  renderer().open_screen = [this, &shown, open = renderer().open_screen] {
    Renderer::Screen screen = open();
    screen.show = [this, &shown] {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
      // Read before Present, while the finished picture is still in the window's framebuffer.
      glReadPixels(kSide / 2, kSide / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown.emplace_back());
      window_->Present();
    };
    return screen;
  };
  Camera& camera = AddCamera();
  // Neighbours differ, so a picture lost, repeated or swapped would show.
  const std::vector<uint32_t> colors = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0x000000, 0xffff00};
  for (const uint32_t color : colors) {
    camera.background = Color::Hex(color);
    renderer().Draw();
    renderer().Present();
  }
  // Waits for the pictures still on their way; `shown` may be read only after that.
  renderer().Finish();
  ASSERT_EQ(shown.size(), colors.size());
  for (size_t i = 0; i < colors.size(); ++i) EXPECT_THAT(shown[i], Shows(colors[i])) << "picture " << i;

  // What is read back is the picture just drawn, not one on its way to the screen.
  camera.background = Color::Hex(0x00ffff);
  renderer().Draw();
  renderer().Present();
  EXPECT_THAT(renderer().Capture().At(kSide / 2, kSide / 2), Shows(0x00ffff));
  renderer().Finish();  // The showing thread writes into `shown` until then.
}

TEST_F(RenderTest, ARenderWaitsForItsFirstLookAndShowsHowThingsWere) {
  // Disabled, so its target is drawn by the explicit Render and not by the frames that run later.
  Camera& camera = AddCamera("target='Film' enabled='false'");
  Object& card = AddCard("Red", "position='0 0 2'");
  camera.Render();
  Picture copy(1, 1);
  // Asks for no pixels yet. The copy has to keep the scene as it was at Render, although the paint
  // turns white and both card and camera are destroyed before anyone looks.
  copy.CopyFrom(*camera.target);
  card.Get<MeshRenderer>()->material()->SetColor(kWhite);
  card.Destroy();
  camera.object().Destroy();
  RunFrames(2);
  EXPECT_FALSE(window_) << "nothing has asked for a picture yet";
  // On 16 pixels a unit is 8, so the card covers 4 to 12: the middle is red and the corner is
  // background.
  EXPECT_THAT(copy.image().At(8, 8), Shows(0xff0000));
  EXPECT_THAT(copy.image().At(1, 1), Shows(0x000000));
}

TEST_F(RenderTest, AnActiveCamerasTargetIsFreshWhetherOrNotFramesAreDrawn) {
  const Asset<Picture> film = AddCamera("target='Film' mask='9'").target;
  const Asset<Material> paint = AddCard("Red", "position='0 0 2' layer='9'").Get<MeshRenderer>()->material();
  RunFrames(1);
  // Nothing has been drawn to the screen; looking at the film is enough to get the current
  // picture.
  EXPECT_THAT(film->image().At(8, 8), Shows(0xff0000));

  AddCamera("mask='0' order='1'");
  // Puts the film on a material of the card's own. The shared green paint must stay without a
  // picture, as the end of the test checks.
  AddCard("Green", "position='0 0 2' scale='2'").Get<MeshRenderer>()->OwnMaterial()->Edit() = {
      .shader = Shader::kUnlit, .picture = film};
  // A change in the filmed scene, which has to pass through the film and onto the screen in the
  // next capture.
  paint->SetColor("_BaseColor", Color::Hex(0x0000ff));
  RunFrames(1);
  EXPECT_THAT(renderer().Capture().At(32, 32), Shows(0x0000ff));
  EXPECT_EQ(world().resources().Load<Material>("Paints/Green")->picture(), nullptr)
      << "the shared one is untouched";
}

TEST_F(RenderTest, TheSunCastsShadowsUnlessTheyAreSwitchedOff) {
  Build("<Object name='Eye' position='0 10 0' rotation='90 0 0'><Camera/></Object>");
  // Shines down at 45 degrees towards +x, so the shadow of a box 3 up lands about 3 to the right
  // of it.
  Build("<Object name='Sun' rotation='45 90 0'><Light/></Object>");
  AddCard("Matt", "rotation='90 0 0' scale='30'");
  Build(
      "<Object name='Box' position='0 3 0' scale='2'><MeshRenderer mesh='Meshes/Box' "
      "material='Paints/Matt'/></Object>");
  const auto contrast = [&] {
    const Image image = renderer().Capture();
    // Two spots of ground equally far from the middle, the left one in the light and the right one
    // in shadow. Without shadows they must come out the same.
    return image.At(14, 32).g - image.At(50, 32).g;
  };
  EXPECT_GT(contrast(), 30);
  world().Use<GraphicsSettings>().shadow_distance = 0;
  EXPECT_EQ(contrast(), 0);
}

TEST_F(RenderTest, EveryPostEffectRunsAndGradingChangesTheColours) {
  Camera& camera = AddCamera("anti_aliasing='true'");
  AddCard("Red", "position='0 0 10' scale='2'");
  PostEffects& effects = camera.object().Add<PostEffects>();
  effects.bloom = effects.lens_dirt = effects.focus_blur = 1;
  effects.saturation = -1;
  // With the saturation gone, red leaves a grey of 0.3 * 255, about 0x4d.
  EXPECT_THAT(camera.Capture(32, 32).At(16, 16), Shows(0x4d4d4d));
  // A table that is green throughout, so at full contribution whatever was drawn comes out green.
  effects.lookup = MakeAsset<Picture>(Image(16, 4, Color::Hex(0x00ff00)));
  effects.lookup_contribution = 1;
  EXPECT_THAT(renderer().Capture().At(32, 32), Shows(0x00ff00));
}

TEST_F(RenderTest, AThumbnailFramesWhatATemplateShows) {
  const auto bead = world().resources().Load<Template>("Bead");
  const Asset<Picture> picture = world().Use<Thumbnails>().Of(bead, {40, 20});
  // Asking again for the same template and size must give the same picture, not a new one.
  EXPECT_EQ(world().Use<Thumbnails>().Of(bead, {40, 20}), picture);
  EXPECT_FALSE(window_);
  // Close to the edge, so the ball must fill the height even though it sits 9 off the template's
  // origin. Counting the inactive box, 50 times larger, would shrink it to a speck.
  EXPECT_THAT(picture->image().At(20, 3), Shows(0x00ff00));
  // The picture is twice as wide as it is high, so a round thing leaves its sides clear.
  EXPECT_EQ(picture->image().At(3, 10).a, 0);
}

TEST_F(RenderTest, PixelsAndPointsAgree) {
  Camera& camera = *Build(
                        "<Object name='Eye' position='3 4 5' rotation='20 70 10'><Camera viewport='0.25 0 "
                        "0.5 1'/></Object>")
                        .Get<Camera>();
  const Vec3 point = camera.object().PointToWorld({1, 2, 9});
  const Vec3 pixel = camera.WorldToScreen(point);
  // The viewport runs from column 16 to 48 and keeps its middle at 32, and the point lies to the
  // right of and above the line of sight.
  EXPECT_GT(pixel.x, 32);
  EXPECT_GT(pixel.y, 32);
  const Ray ray = camera.ScreenToRay(Vec2(pixel));
  // The distance serves as the ray's parameter, which holds because its direction has length 1.
  EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
}

// An off-centre picture draws what is straight ahead half a shift away from the middle, and rays through
// the screen meet what is drawn there, whether the camera looks in perspective or not.
TEST_F(RenderTest, AShiftedPictureIsDrawnAndPickedWhereItShows) {
  for (const bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    // At 90 degrees the perspective view spans -1 to 1 at distance 1, the same as the orthographic
    // one, so one card and one set of pixels serve both rounds.
    Camera& camera = AddCamera("projection_shift='-0.5 0' field_of_view='90'");
    camera.orthographic = orthographic;
    Object& card = AddCard("Green", "position='0 0 1' scale='0.25 0.25 1'");
    const Image image = renderer().Capture();
    EXPECT_THAT(image.At(16, 32), Shows(0x00ff00)) << "the middle went a quarter of the way left";
    EXPECT_THAT(image.At(32, 32), Shows(0x000000));
    const Vec3 pixel = camera.WorldToScreen(Vec3(0, 0, 1));
    EXPECT_NEAR(pixel.x, 16, 1e-3f);
    const Ray ray = camera.ScreenToRay(Vec2(16, 32));
    // Goes along the ray to z = 1, wherever it starts, and expects to be on the card's middle, x
    // and y both 0.
    EXPECT_LT(glm::length(Vec2(ray.At(1 - ray.origin.z))), 1e-3f);
    camera.object().Destroy();
    card.Destroy();
    RunFrames(1);
  }
}

TEST_F(RenderTest, ParticlesAndTrailsFollowMovementButNotTeleports) {
  const Camera& camera = AddCamera("far_clip='5000'");
  Object& wheel = Build(R"(<Object name="Wheel" position="0 0 5">
    <ParticleEmitter rate_over_time="0" rate_over_distance="2" start_lifetime="1" max_particles="30"/>
    <TrailRenderer material="Materials/Effects/Line" lifetime="1" spacing="0.5"/></Object>)");
  // A unit is moved after each frame, and the last frame lets the emitter and the trail see the
  // final move.
  const auto ride = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      wheel.Translate(kForward);
    }
    RunFrames(1);
  };
  const Ref<ParticleEmitter> dust = wheel.Get<ParticleEmitter>();
  ride(5);
  wheel.Translate(kForward * 500.0f);
  ride(5);
  // Two particles a unit over five units, twice, make 20. The jump of 500 adds none.
  EXPECT_EQ(dust->particle_count(), 20);
  const View view = world().Use<Stage>().Observe(camera, Vec2(kSide));
  ASSERT_EQ(view.items.size(), 1u);
  // 5 + 5 + 1 pieces of two triangles each. Bridging the jump would add another piece.
  EXPECT_EQ(CountTriangles(view.items[0].mesh->data()), 2u * 11) << "two stretches of five, and the tip";

  ride(20);
  // Twenty more units would bring 40 particles; max_particles stops them at 30.
  EXPECT_EQ(dust->particle_count(), 30);
  // Just longer than the lifetime of 1, with the wheel standing still.
  RunSeconds(1.1f);
  EXPECT_EQ(dust->particle_count(), 0);
}

// The parts share the middle column of vertices, and the second part's come first.
TEST_F(RenderTest, EachPartOfAMeshShowsWhereverItsVerticesLie) {
  AddCamera();
  MeshData data;
  for (const float x : {0.9f, 0.0f, -0.9f}) {
    for (const float y : {-0.9f, 0.9f}) data.vertices.push_back({Vec3(x, y, 0)});
  }
  // The first part uses vertices 2 to 5 and the second 0 to 3, so neither vertex order nor a range
  // that starts at 0 may be taken for granted.
  data.parts = {{4, 5, 3, 4, 3, 2}, {2, 3, 1, 2, 1, 0}};
  Object& halves =
      Build("<Object position='0 0 1'><MeshRenderer materials='Paints/Green, Paints/Red'/></Object>");
  halves.Get<MeshRenderer>()->mesh = MakeAsset<Mesh>(std::move(data));
  const Image image = renderer().Capture();
  EXPECT_THAT(image.At(16, 32), Shows(0x00ff00));
  EXPECT_THAT(image.At(48, 32), Shows(0xff0000));
  // Row 62 is at about 0.95, past the mesh's edge at 0.9.
  EXPECT_THAT(image.At(32, 62), Shows(0x000000));
}

// A hard-edged box seen face on, behind a card that cuts through its middle below: the outline goes all round
// it, over its corners and over the card, which hides the back of the box, and the box shows within.
TEST_F(RenderTest, AnOutlineRingsAHardEdgedBoxWholeAlsoOverWhatItStandsIn) {
  AddCamera();
  Build(
      "<Object position='0 0 3' scale='0.8'><MeshRenderer mesh='Meshes/Box' materials='Paints/Green, "
      "Paints/Rim'/></Object>");
  // Passes through the middle of the box at z 3, while the box's front face is at 2.6 and so stays
  // in front of it.
  AddCard("Blue", "position='0 -0.5 3' scale='2 1 1'");
  const Image image = renderer().Capture();
  // The box covers about 19 to 45 both ways, so 18 and 46 lie just outside it. The last two points
  // are corners, where the faces of a hard-edged box would part if each were pushed out along its
  // own normal.
  for (const auto [x, y] : {std::pair(46, 32), std::pair(18, 32), std::pair(32, 46), std::pair(32, 18),
                            std::pair(46, 46), std::pair(18, 18)}) {
    EXPECT_THAT(image.At(x, y), Shows(0xff0000)) << x << " " << y;
  }
  EXPECT_THAT(image.At(32, 32), Shows(0x00ff00));
  EXPECT_THAT(image.At(32, 24), Shows(0x00ff00));
  EXPECT_THAT(image.At(51, 40), Shows(0x000000));
  EXPECT_THAT(image.At(32, 12), Shows(0x0000ff));
}

TEST_F(RenderTest, ACoarserMeshKeepsItsShapeWithFewerTriangles) {
  const auto sphere = world().resources().Load<Mesh>("Meshes/Sphere");
  // With so small a tolerance there is no coarser mesh to be had, and the result is null.
  EXPECT_FALSE(sphere->Coarser(0.001f));
  const Asset<Mesh> coarse = sphere->Coarser(0.3f);
  ASSERT_TRUE(coarse);
  EXPECT_LT(CountTriangles(coarse->data()), CountTriangles(sphere->data()) / 2);
  // The sphere's radius is 0.5, so the vertices that remain may stray from it by a tenth at most.
  for (const Vertex& vertex : coarse->data().vertices) EXPECT_NEAR(Length(vertex.position), 0.5f, 0.05f);
}

}  // namespace
}  // namespace zav
