#pragma once

#include "platform/render/gl/program.h"

namespace zav::gl {

// Draws every mesh. The structs below mirror its uniform blocks.
extern const ShaderText kSceneShader;

enum SceneFeature : unsigned {
  kSkinned = 1 << 0,
  kInstanced = 1 << 1,
  kLit = 1 << 2,
  kSky = 1 << 3,
  kTerrain = 1 << 4,
  kDepthOnly = 1 << 5,
  kPicture = 1 << 6,
  kClip = 1 << 7,
  kShadowed = 1 << 8,
  kGloss = 1 << 9,
  kDirt = 1 << 10,
  kBumps = 1 << 11,
  kGrain = 1 << 12,
  kLane = 1 << 13,
  kLightmap = 1 << 14,
  kOneLamp = 1 << 15,
  kTwoLamps = 1 << 16,
  kFourLamps = 1 << 17,
  kNearFade = 1 << 18,
  kOutline = 1 << 19,
};

enum SceneTexture { kPictureUnit, kShadowUnit, kDetailUnit, kLaneUnit, kLightColorUnit, kLightDirectionUnit };

inline constexpr int kMaxLamps = 4;
inline constexpr int kMaxBones = 64;

struct PassBlock {
  Mat4 to_clip;
  Mat4 to_shadow;
  Vec4 eye;         // w: the size of a shadow texel.
  Vec4 toward_sun;  // w: reflection intensity.
  Vec4 sun_color;
  Vec4 ambient_middle;  // The light on a wall,
  Vec4 ambient_slope;   // and what a floor gets on top of it.
  Vec4 fog;             // w: density.
};

struct SurfaceBlock {
  Vec4 color;
  Vec4 uv;        // Tiling and offset.
  Vec4 emission;  // For the sky: the clouds' colour.
  Vec4 finish;    // Gloss, metal, mud, cutoff. For an outline: its width, and whether the view is orthogonal.
  Vec4 bump_uv;
  Vec4 switches;  // 1 or 0: fogged, decal, additive, opaque.
};

struct ItemBlock {
  Vec4 rows[3];
  Vec4 sunlight;
};

struct LampBlock {
  Vec4 position;   // w: 1 / range squared.
  Vec4 color;      // w: how fast it brightens inside the cone's edge.
  Vec4 direction;  // w: cosine of the cone's edge.
};

}  // namespace zav::gl
