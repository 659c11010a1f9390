/*
 * Applies full-screen effects to a finished scene picture, using one shader whose parts are
 * switched by feature bits. Soften makes a blurred copy at a quarter of the size, which bloom and
 * focus blur both read; Draw then puts everything together in the framebuffer that is bound. The
 * copy stays in `soft_` between the two, so Soften must run first with the same scene and view.
 * FeaturesOf makes the choices for both of them, and for IsNeeded.
 */
#include "platform/render/gl/post_pass.h"

namespace zav::gl {
namespace {

// The bits are in the order of the names in kPostShader, so a new feature needs the same place in
// both.
enum Feature : unsigned {
  kShrink = 1 << 0,
  kBlur = 1 << 1,
  kSmoothEdges = 1 << 2,
  kBloom = 1 << 3,
  kLensDirt = 1 << 4,
  kFocus = 1 << 5,
  kGrade = 1 << 6,
  kLookup = 1 << 7,
};

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the screen
// with uv 0..1. FOCUS turns depth into distance, from NEAR at 0 to FAR at 1; with the focus at 10,
// something at 20 scores |1 - 10 / 20| = 0.5 and is partly blurred. The colour table is a row of
// squares, one for each step of blue: with a size of 32, a blue of 0.5 falls at 15.5 and mixes
// squares 15 and 16 equally.
const ShaderText kPostShader{"SHRINK BLUR SMOOTH_EDGES BLOOM LENS_DIRT FOCUS GRADE LOOKUP", R"glsl(
VARYING vec2 v_uv;
#ifdef VERTEX
void main() {
  v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
out vec4 o_color;
uniform sampler2D u_texture0;        // The source.
uniform sampler2D u_texture1;        // Its soft copy.
uniform highp sampler2D u_texture2;  // Its depth.
uniform sampler2D u_texture3;        // The colour table.
uniform vec4 u_pass[4];
#define STEP u_pass[0].xy
#define GLOW u_pass[0].z
#define SPECKS u_pass[0].w
#define GAIN u_pass[1].rgb
#define CONTRAST u_pass[1].w
#define SATURATION u_pass[2].x
#define TABLE_SHARE u_pass[2].y
#define TABLE_SIZE u_pass[2].z
#define SOFTNESS u_pass[3].x
#define FOCUS_DISTANCE u_pass[3].y
#define NEAR u_pass[3].z
#define FAR u_pass[3].w

vec3 At(vec2 offset) { return texture(u_texture0, v_uv + offset * STEP).rgb; }
float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

// Blurs along an edge but not across it. The slope comes free from the neighbouring pixels.
vec3 Smoothed() {
  vec3 middle = At(vec2(0.0));
  float brightness = Brightness(middle);
  vec2 slope = vec2(dFdx(brightness), dFdy(brightness));
  float strength = length(slope);
  vec2 along = vec2(-slope.y, slope.x) / (strength + 0.01);
  vec2 reach = along * 0.9 + vec2(0.25);
  return mix(middle, (At(reach) + At(-reach)) * 0.5, clamp(0.3 + strength * 6.0, 0.0, 0.75));
}

float Specks() {
  vec2 cell = v_uv * vec2(16.0, 9.0);
  vec3 chance = fract(sin(dot(floor(cell), vec2(12.9, 78.2)) + vec3(0.0, 1.0, 2.0)) * 43758.5);
  return smoothstep(0.3, 0.1, distance(fract(cell), 0.3 + 0.4 * chance.xy) / chance.z) * chance.x;
}

vec3 LookedUp(vec3 color) {
  vec3 place = clamp(color, 0.0, 1.0) * (TABLE_SIZE - 1.0);
  float square = min(floor(place.b), TABLE_SIZE - 2.0);
  vec2 uv = (place.rg + 0.5 + vec2(square * TABLE_SIZE, 0.0)) / vec2(TABLE_SIZE * TABLE_SIZE, TABLE_SIZE);
  return mix(texture(u_texture3, uv).rgb, texture(u_texture3, uv + vec2(1.0 / TABLE_SIZE, 0.0)).rgb,
             place.b - square);
}

void main() {
#if defined(SHRINK)
  vec3 color = (At(vec2(-1.0)) + At(vec2(1.0)) + At(vec2(-1.0, 1.0)) + At(vec2(1.0, -1.0))) * 0.25;
#elif defined(BLUR)
  vec3 color = At(vec2(0.0)) * 0.3 + (At(vec2(1.33)) + At(vec2(-1.33))) * 0.35;
#elif defined(SMOOTH_EDGES)
  vec3 color = Smoothed();
#else
  vec3 color = At(vec2(0.0));
#endif
#if defined(BLOOM) || defined(FOCUS)
  vec3 soft = texture(u_texture1, v_uv).rgb;
#endif
#ifdef FOCUS
  float distance = NEAR * FAR / mix(FAR, NEAR, texture(u_texture2, v_uv).r);
  color = mix(color, soft, SOFTNESS * smoothstep(0.2, 0.9, abs(1.0 - FOCUS_DISTANCE / distance)));
#endif
#ifdef BLOOM
  float glow = GLOW;
#ifdef LENS_DIRT
  glow += SPECKS * Specks();
#endif
  color += soft * (max(Brightness(soft) - 0.7, 0.0) * glow);
#endif
#ifdef GRADE
  color = (color * GAIN - 0.5) * CONTRAST + 0.5;
  color = mix(vec3(Brightness(color)), color, SATURATION);
#endif
#ifdef LOOKUP
  color = mix(color, LookedUp(color), TABLE_SHARE);
#endif
  o_color = vec4(color, 1.0);
}
#endif
)glsl"};

unsigned FeaturesOf(const View& view) {
  const Grading& look = view.grading;
  // These five may be negative, so any value but 0 counts.
  const bool graded = look.exposure || look.contrast || look.saturation || look.temperature || look.tint;
  return (view.anti_aliasing ? kSmoothEdges : 0u) | (look.bloom > 0 ? kBloom : 0u) |
         (look.bloom > 0 && look.lens_dirt > 0 ? kLensDirt : 0u) | (look.focus_blur > 0 ? kFocus : 0u) |
         (graded ? kGrade : 0u) | (look.lookup && look.lookup_contribution > 0 ? kLookup : 0u);
}

}  // namespace

bool PostPass::IsNeeded(const View& view) { return FeaturesOf(view) != 0; }

void PostPass::Soften(Target& scene, const View& view) {
  if (!(FeaturesOf(view) & (kBloom | kFocus))) return;
  // A scene of 1920 x 1080 gives 480 x 270. The lower bound keeps tiny pictures from reaching a
  // size of 0, which the steps below divide by.
  const Vec2 size = glm::max(glm::floor(scene.size() / 4.0f), Vec2(1));
  soft_.Bind(size);
  // The step is one pixel of the source. With linear filtering, each of the four samples falls
  // between four pixels, so together they average the whole block of 4 x 4.
  Run(kShrink, scene.color, 1.0f / scene.size(), view);
  // A picture cannot be read while it is drawn into, so the blur goes sideways into `spare_` and
  // then upwards back into `soft_`, where Draw expects it.
  spare_.Bind(size);
  Run(kBlur, soft_.color, {1 / size.x, 0}, view);
  soft_.Bind(size);
  Run(kBlur, spare_.color, {0, 1 / size.y}, view);
}

void PostPass::Draw(Target& scene, const View& view) {
  const unsigned features = FeaturesOf(view);
  // The units 1, 2 and 3 match the shader's u_texture1 to u_texture3, and Run fills unit 0.
  if (features & (kBloom | kFocus)) uploads_.Bind(1, soft_.color, Sampling::kFlat);
  // OpenGL ES does not filter plain depth textures linearly, and a mean of near and far would be a
  // distance at which nothing stands.
  if (features & kFocus) uploads_.Bind(2, scene.depth, Sampling::kNearest);
  if (features & kLookup) uploads_.Bind(3, view.grading.lookup, Sampling::kFlat);
  Run(features, scene.color, 1.0f / scene.size(), view);
}

void PostPass::Run(unsigned features, GLuint source, Vec2 step, const View& view) {
  const Grading& look = view.grading;
  // A temperature of 1 gives red 1.15 and blue 0.85; a positive tint takes away green. At 0 the
  // balance is 1 throughout.
  const Vec3 balance(1 + 0.15f * look.temperature, 1 - 0.12f * look.tint, 1 - 0.15f * look.temperature);
  const Lens::Settings& lens = view.lens.settings();
  // The layout is fixed by the shader's defines from STEP to FAR, so both must change together.
  // Settings of 0 are neutral: the gain and contrast become 1. An exposure of 2 doubles the
  // colour, as exp2(2 / 2) = 2.
  const Vec4 block[] = {
      {step, look.bloom * 1.5f, look.lens_dirt * 0.2f},
      {balance * std::exp2(look.exposure / 2), 1 + 0.6f * look.contrast},
      {1 + look.saturation, look.lookup_contribution, look.lookup ? look.lookup->height() : 0, 0},
      {look.focus_blur, look.focus_distance, lens.near_clip, lens.far_clip}};
  const Program& program = programs_.Get(kPostShader, features);
  program.Use();
  program.Set(Program::kPass, block, std::size(block));
  uploads_.Bind(0, source, Sampling::kFlat);
  // Earlier passes may have left these on, and each of them could cut away or mix the triangle,
  // which has to replace every pixel of the target.
  for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST})
    glDisable(capability);
  // The shader works out its corners from gl_VertexID, so the vertex array has no inputs; binding
  // it keeps those of another pass out of the draw.
  glBindVertexArray(no_inputs_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace zav::gl
