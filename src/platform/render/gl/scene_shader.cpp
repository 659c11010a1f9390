#include "platform/render/gl/scene_shader.h"

namespace zav::gl {

// A software renderer pays for every fetch and every line in every pixel, and takes both sides of a branch,
// so all that a surface does not need is compiled out.
const ShaderText kSceneShader{
    "SKINNED INSTANCED LIT SKY TERRAIN DEPTH_ONLY PICTURE CLIP SHADOWED GLOSS DIRT BUMPS GRAIN LANE LIGHTMAP "
    "ONE_LAMP TWO_LAMPS FOUR_LAMPS NEAR_FADE OUTLINE",
    R"glsl(
uniform vec4 u_pass[14];
#define TO_CLIP mat4(u_pass[0], u_pass[1], u_pass[2], u_pass[3])
#define TO_SHADOW mat4(u_pass[4], u_pass[5], u_pass[6], u_pass[7])
#define EYE u_pass[8].xyz
#define SHADOW_TEXEL u_pass[8].w
#define TOWARD_SUN u_pass[9].xyz
#define REFLECTION u_pass[9].w
#define SUN_COLOR u_pass[10].rgb
#define AMBIENT_MIDDLE u_pass[11].rgb
#define AMBIENT_SLOPE u_pass[12].rgb
#define FOG_COLOR u_pass[13].rgb
#define FOG_DENSITY u_pass[13].w

uniform vec4 u_surface[6];
#define COLOR u_surface[0]
#define PICTURE_UV u_surface[1]
#define EMISSION u_surface[2].rgb
#define GLOSSINESS u_surface[3].x
#define METAL u_surface[3].y
#define MUD u_surface[3].z
#define OUTLINE_PIXEL u_surface[3].z  // For an outline: a pixel's height, in shares of half the picture's.
#define CUTOFF u_surface[3].w
#define BUMP_UV u_surface[4]
#define FOGGED u_surface[5].x
#define DECAL u_surface[5].y
#define ADDITIVE u_surface[5].z
#define OPAQUE u_surface[5].w

#if defined(FOUR_LAMPS)
#define LAMPS 4
#elif defined(TWO_LAMPS)
#define LAMPS 2
#elif defined(ONE_LAMP)
#define LAMPS 1
#endif

VARYING vec4 v_color;  // For terrain: the shares of grass, soil and rock, and the lane's strength.
VARYING vec2 v_uv;
VARYING vec2 v_second_uv;
VARYING vec3 v_normal;
VARYING vec3 v_position;
VARYING vec3 v_local;
VARYING vec3 v_shadow;
VARYING float v_fog;
VARYING float v_sunlight;  // For terrain: the share of all light that gets into a rut.

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_bones;
layout(location = 5) in vec4 a_weights;
layout(location = 6) in vec4 a_place;  // Position and width.
layout(location = 7) in vec4 a_shape;  // Sine and cosine of the yaw, height, sunlight.
layout(location = 8) in vec4 a_tint;
uniform vec4 u_item[4];
uniform vec4 u_bones[192];

mat3x4 Placement() {
#if defined(SKINNED)
  mat3x4 rows = mat3x4(0.0);
  for (int i = 0; i < 4; ++i) {
    int first = int(a_bones[i]) * 3;
    rows += mat3x4(u_bones[first], u_bones[first + 1], u_bones[first + 2]) * a_weights[i];
  }
  return rows;
#elif defined(INSTANCED)
  vec2 turn = a_shape.xy * a_place.w;
  return mat3x4(turn.y, 0, turn.x, a_place.x, 0, a_shape.z, 0, a_place.y, -turn.x, 0, turn.y, a_place.z);
#else
  return mat3x4(u_item[0], u_item[1], u_item[2]);
#endif
}

#ifdef SKY
void main() {
  float up = max(a_position.y, 0.0);
  float glow = pow(max(dot(a_position, TOWARD_SUN), 0.0), 10.0) * smoothstep(0.0, 0.15, up);
  v_color.rgb = mix(COLOR.rgb, FOG_COLOR, exp(-5.0 * up)) + SUN_COLOR * glow * 0.16;
  v_color.a = smoothstep(0.02, 0.2, up);
  v_uv = a_position.xz / (up + 0.22) * PICTURE_UV.xy + PICTURE_UV.zw;
  v_normal = a_position;
  vec4 clip = TO_CLIP * vec4(a_position, 0.0);
  gl_Position = vec4(clip.xy, clip.w * 0.9999995, clip.w);
}
#else
void main() {
  mat3x4 rows = Placement();
  vec3 position = vec4(a_position, 1.0) * rows;
  // The matrix of cofactors keeps normals right under uneven scale.
  vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
  vec3 normal = a_normal * mat3(cross(y, z), cross(z, x), cross(x, y));
  normal = normalize(normal) * sign(dot(x, cross(y, z)));
  vec3 to_eye = EYE - position;
  float haze = dot(to_eye, to_eye) * FOG_DENSITY * FOG_DENSITY;

  v_color = a_color * COLOR;
  v_uv = a_uv * PICTURE_UV.xy + PICTURE_UV.zw;
  v_second_uv = a_uv * BUMP_UV.xy + BUMP_UV.zw;
  v_sunlight = u_item[3].x;
  v_local = a_position;
#if defined(INSTANCED)
  v_color *= a_tint;
  v_sunlight = a_shape.w;
#elif defined(TERRAIN)
  v_color = a_color;
  v_sunlight = length(a_normal);
  v_uv = a_position.xz * PICTURE_UV.xy;
  v_second_uv = a_uv;
  // The grain's place, and how far it has faded with distance.
  v_local = vec3(a_position.xz * BUMP_UV.xy, length(to_eye) / 110.0);
#endif
#ifdef OUTLINE
  // Across an orthogonal view, the width is a share of its height, which is 2 / TO_CLIP[1][1] in units. It
  // is never under two pixels of the picture, or a thin outline would break up into dashes. The
  // shell's normals are longer where they blend over a hard edge, to keep every face a whole width out.
  float across = (TO_CLIP * vec4(position, 1.0)).w * OUTLINE_PIXEL / TO_CLIP[1][1];
  float width = max(GLOSSINESS * mix(1.0, 2.0 / TO_CLIP[1][1], METAL), 2.0 * across);
  position += normal * (width * length(a_normal));
  to_eye = EYE - position;
  v_color = COLOR;  // Whatever the mesh's own colours.
#endif
  v_normal = normal;
  v_position = position;
  v_fog = FOGGED * haze / (1.0 + haze);
  v_shadow = (TO_SHADOW * vec4(position + (normal + TOWARD_SUN) * SHADOW_TEXEL * 1.5, 1.0)).xyz * 0.5 + 0.5;
#ifdef OUTLINE
  // It is tested for depth a few widths nearer, along the line of sight, so that it also shows against the
  // ground that the object stands on; what it goes round is drawn again over it.
  vec3 toward = METAL > 0.5 ? -normalize(vec3(TO_CLIP[0][2], TO_CLIP[1][2], TO_CLIP[2][2])) : normalize(to_eye);
  float pull = METAL > 0.5 ? 6.0 * width : min(6.0 * width, 0.5 * length(to_eye));
  vec4 at = TO_CLIP * vec4(position, 1.0);
  vec4 nearer = TO_CLIP * vec4(position + toward * pull, 1.0);
  gl_Position = vec4(at.xy, max(nearer.z / nearer.w, -0.99999) * at.w, at.w);
#else
  gl_Position = TO_CLIP * vec4(position + to_eye * (0.02 * DECAL), 1.0);
#endif
}
#endif

#else
out vec4 o_color;
uniform sampler2D u_texture0;              // The picture.
uniform highp sampler2DShadow u_texture1;  // The sun's shadow map.
uniform sampler2D u_texture2;              // Bumps, or the terrain's grain.
uniform sampler2D u_texture3;              // The terrain's lane.
uniform sampler2D u_texture4;              // A lightmap's colour,
uniform sampler2D u_texture5;              // and its direction.
#ifdef LAMPS
uniform vec4 u_lamps[LAMPS * 3];
#endif

vec4 Paint() {
#if defined(TERRAIN)
  vec4 ground = texture(u_texture0, v_uv);
  vec4 shares = vec4(v_color.rgb, 1.0 - v_color.r - v_color.g - v_color.b);
#ifdef GRAIN
  float grain = dot(texture(u_texture2, v_local.xy), shares) * 2.0 - 1.0;
  ground.rgb *= 1.0 + grain * max(1.0 - v_local.z * v_local.z, 0.0);
#endif
#ifdef LANE
  ground.rgb *= 1.0 + (dot(texture(u_texture3, v_second_uv), shares) * 2.0 - 1.0) * v_color.a;
#endif
  return vec4(ground.rgb * v_sunlight, ground.a);
#elif defined(PICTURE)
  return v_color * texture(u_texture0, v_uv);
#else
  return v_color;
#endif
}

vec3 Normal() {
  vec3 normal = v_normal;
#if defined(GLOSS) || defined(BUMPS) || defined(LAMPS)
  normal = normalize(normal);
#endif
#if !defined(TERRAIN) && !defined(INSTANCED)
  if (!gl_FrontFacing) normal = -normal;
#endif
#ifdef BUMPS
  vec3 across = cross(dFdy(v_position), normal), along = cross(normal, dFdx(v_position));
  vec2 du = dFdx(v_uv), dv = dFdy(v_uv);
  vec3 tangent = across * du.x + along * dv.x, bitangent = across * du.y + along * dv.y;
  vec2 tilt = texture(u_texture2, v_second_uv).xy * 2.0 - 1.0;
  float scale = inversesqrt(max(dot(tangent, tangent), dot(bitangent, bitangent)) + 1e-20);
  normal = normalize(normal - (tangent * tilt.x + bitangent * tilt.y) * scale);
#endif
  return normal;
}

// Splashes that spread as the mud builds up.
float Mud() {
  vec3 wave = sin(v_local * 13.0 + 2.5 * sin(v_local.yzx * 31.0));
  return smoothstep(0.0, 0.25, MUD * 0.45 - 0.46 + 0.16 * (wave.x + wave.y + wave.z)) * 0.65 + 0.12 * MUD;
}

float Shadow() {
#ifdef SHADOWED
  vec2 off_middle = abs(v_shadow.xy - 0.5);
  return max(texture(u_texture1, v_shadow), clamp(max(off_middle.x, off_middle.y) * 20.0 - 9.0, 0.0, 1.0));
#else
  return 1.0;
#endif
}

struct Lighting {
  vec3 diffuse;
  vec3 glint;
};

void AddLight(inout Lighting sum, vec3 color, vec3 toward, vec3 normal, vec3 mirrored, float gloss) {
  vec3 light = color * max(dot(normal, toward), 0.0);
  sum.diffuse += light;
#ifdef GLOSS
  // A rational stand-in for a high power of the cosine.
  float spread = 1.0 + (1.0 - dot(mirrored, toward)) * (3.0 + 90.0 * gloss * gloss * gloss);
  sum.glint += light * (gloss * gloss * 2.0 / (spread * spread));
#endif
}

// What a mirror would show: the ground, a bright horizon, the sky.
vec3 Surroundings(float up) {
  vec3 sky = (AMBIENT_MIDDLE + AMBIENT_SLOPE) * (2.6 - 1.4 * up);
  return mix((AMBIENT_MIDDLE - AMBIENT_SLOPE) * 0.7, sky, smoothstep(-0.15, 0.1, up)) * REFLECTION;
}

vec3 Shade(vec3 paint, float sunlight) {
  float gloss = GLOSSINESS, metal = METAL;
#ifdef DIRT
  float mud = Mud();
  paint = mix(paint, vec3(0.36, 0.26, 0.17), mud);
  gloss *= 1.0 - mud;
  metal *= 1.0 - mud;
#endif
  vec3 albedo = paint * paint;
  vec3 normal = Normal();
  vec3 to_eye = normalize(EYE - v_position);
  vec3 mirrored = reflect(-to_eye, normal);

  Lighting sum = Lighting(AMBIENT_MIDDLE + AMBIENT_SLOPE * normal.y, vec3(0.0));
  AddLight(sum, SUN_COLOR * min(sunlight, Shadow()), TOWARD_SUN, normal, mirrored, gloss);
#ifdef LAMPS
  for (int i = 0; i < LAMPS * 3; i += 3) {
    vec3 offset = u_lamps[i].xyz - v_position;
    float squared = dot(offset, offset);
    vec3 toward = offset * inversesqrt(squared);
    float reach = max(1.0 - squared * u_lamps[i].w, 0.0);
    float cone = clamp((-dot(toward, u_lamps[i + 2].xyz) - u_lamps[i + 2].w) * u_lamps[i + 1].w, 0.0, 1.0);
    AddLight(sum, u_lamps[i + 1].rgb * (reach * reach * cone), toward, normal, mirrored, gloss);
  }
#endif
#ifdef LIGHTMAP
  vec3 baked = texture(u_texture4, v_uv).rgb;
  sum.diffuse += 2.0 * baked * baked * max(dot(normal, texture(u_texture5, v_uv).xyz * 2.0 - 1.0), 0.0);
#endif

#if defined(GLOSS)
  float grazing = 1.0 - max(dot(normal, to_eye), 0.0);
  grazing *= grazing;
  vec3 mirror = mix(vec3(gloss * (0.04 + 0.4 * grazing * grazing)), albedo * 0.7, metal);
  return albedo * sum.diffuse * (1.0 - 0.65 * metal) + Surroundings(mirrored.y) * mirror +
         sum.glint * mix(vec3(0.6), albedo * 1.5, metal) + EMISSION;
#elif defined(TERRAIN) || defined(INSTANCED)
  return albedo * sum.diffuse;
#else
  return albedo * sum.diffuse + EMISSION;
#endif
}

// Rolls highlights off softly, and goes back from linear light to the screen's.
vec3 Tone(vec3 light) { return sqrt(light * inversesqrt(1.0 + 0.7 * light * light)); }

#if defined(SKY)
void main() {
  vec3 sky = v_color.rgb + SUN_COLOR * smoothstep(0.9988, 0.9996, dot(normalize(v_normal), TOWARD_SUN));
#ifdef PICTURE
  vec4 cloud = texture(u_texture0, v_uv);
  sky = mix(sky, cloud.rgb * EMISSION, cloud.a * v_color.a);
#endif
  o_color = vec4(sky, 1.0);
}
#else
void main() {
  vec4 paint = Paint();
#ifdef CLIP
  if (paint.a <= CUTOFF) discard;
#endif
#ifdef NEAR_FADE
  // A fine dither that thins out towards the eye, which stays still on the screen.
  float dither = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
  if (distance(v_position, EYE) < mix(1.0, 3.0, dither)) discard;
#endif
#if defined(DEPTH_ONLY)
  o_color = vec4(1.0);
#elif defined(TERRAIN)
  o_color = vec4(mix(Tone(Shade(paint.rgb, paint.a)), FOG_COLOR, v_fog), 1.0);
#else
#ifdef LIT
  vec3 color = Tone(Shade(paint.rgb, v_sunlight));
#else
  vec3 color = paint.rgb * (1.0 + EMISSION);
#endif
  o_color = vec4(mix(color, FOG_COLOR * (1.0 - ADDITIVE), v_fog), max(paint.a, OPAQUE));
#endif
}
#endif
#endif
)glsl"};

}  // namespace zav::gl
