#pragma once

#include <map>

#include "platform/render/picture.h"

namespace zav {

// An outline draws the back of a shell pushed out along the normals, in its colour, so that it shows as a
// rim around what it is drawn over.
enum class Shader { kLit, kUnlit, kSky, kTerrain, kOutline };
constexpr std::string_view EnumNames(Shader) { return "lit unlit sky terrain outline"; }

enum class Blend { kOpaque, kAlpha, kAdditive };
constexpr std::string_view EnumNames(Blend) { return "opaque alpha additive"; }

// What a material is made of. Each is an attribute of <Material>; in quotes, its property names.
struct Surface {
  static constexpr float kClean = 1.5f;

  Shader shader = Shader::kLit;
  Blend blend = Blend::kOpaque;
  Color color;             // "_BaseColor", "_Color". Multiplies the picture and the vertex colours.
  Asset<Picture> picture;  // "_BaseMap", "_MainTex", "Main_Txd", "Base_Map"
  Vec2 tiling{1};          // Repeats of the picture for each unit of uv.
  Vec2 offset;
  bool repeat = true;       // Otherwise the picture's edges stretch on.
  Color emission = kBlack;  // "_EmissionColor". Light of its own; may exceed 1.
  float gloss = 0;          // "_Glossiness". 0 is matt, and much cheaper to draw; 1 is a mirror.
  float metal = 0;          // 1 tints what it reflects and leaves little else.
  float dirt = kClean;      // "DirtAmount". 0 is caked in mud.
  Asset<Picture> bumps;     // "_BumpMap", "Extra_normal". A normal map.
  Vec2 bump_tiling{1};      // "Suit_Tilling"
  Vec2 bump_offset;         // "Suit_Offset"
  bool alpha_clip = false;  // "_AlphaClip". Cuts away all whose alpha is at most `cutoff`.
  float cutoff = 0.5f;      // "_Cutoff". At 1 only the shadow is left.
  bool two_sided = false;
  bool fog = true;
  bool on_top = false;  // Nothing hides it.
  bool decal = false;   // Lies on another surface, and wins where the two meet.
  int queue = 0;        // Lower ones are drawn first. 0 stands for 2000 if opaque and 3000 if not.

  // The sky is `color` overhead and the fog's colour at the horizon. Its picture is a sheet of clouds.
  Color cloud_color;
  // How far an outline stands out: in units, or with `orthogonal` in shares of the view's height.
  float outline = 0;     // "_Outline"
  float orthogonal = 0;  // "_IsOrthogonal", 1 or 0.
  // The terrain's picture is its ground; these are its close-up patterns (see TerrainData).
  Asset<Picture> grain;
  Asset<Picture> lane;
};

// How a surface looks: <Material color="#ff7a1a" picture="Textures/Paint" gloss="0.7"/>. A loaded one is
// shared by all that name it, and keeps its changes from scene to scene.
class Material : public Resource {
 public:
  static Asset<Material> Load(Resources& resources, const std::string& path);

  Material() = default;
  explicit Material(Surface surface) : surface_(std::move(surface)) {}
  Asset<Material> Copy() const { return MakeAsset<Material>(*this); }

  const Surface& surface() const { return surface_; }
  Surface& Edit() {
    keep_loaded = true;
    return surface_;
  }
  Color color() const { return surface_.color; }
  void SetColor(const Color& color) { Edit().color = color; }
  const Asset<Picture>& picture() const { return surface_.picture; }
  void SetPicture(Asset<Picture> picture) { Edit().picture = std::move(picture); }

  // By property name. A name that no shader knows is stored and has no effect.
  Color GetColor(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  Vec2 GetVector(std::string_view property) const;
  Asset<Picture> GetPicture(std::string_view property) const;
  void SetColor(std::string_view property, const Color& value);
  void SetFloat(std::string_view property, float value);
  void SetVector(std::string_view property, Vec2 value);
  void SetPicture(std::string_view property, Asset<Picture> value);

 private:
  template <class T>
  using Extras = std::map<std::string, T, std::less<>>;

  Surface surface_;
  Extras<Color> colors_;
  Extras<float> floats_;
  Extras<Vec2> vectors_;
  Extras<Asset<Picture>> pictures_;
};

}  // namespace zav
