/*
 * Bakes a map's markup into meshes, tables and pictures, and separately bakes the pictures and the
 * grass tuft under Maps/Shared. BakeMap works from the ground up: the site comes first, the
 * scenery is set on it, and the diorama and ground cover are then worked out from both. The Write
 * functions pair meshes with a table that names them, and all output goes through the Oven. The
 * two bakers hand each other nothing; where both need the signs, each paints them from the same
 * recipe.
 */
#include "bake/kit/picture_recipe.h"
#include "bake/maps/ground.h"
#include "bake/maps/patterns.h"
#include "bake/maps/tables.h"

namespace zav::bake {
namespace {

void WriteMesh(const Oven& oven, const std::string& path, std::span<const Shape> parts) {
  MeshData mesh;
  // A part's number is its place in the list, so a caller that also lists materials must keep both
  // in the same order.
  for (size_t part = 0; part < parts.size(); ++part) AddToMesh(mesh, parts[part], part);
  oven.Write(path + ".glb", EncodeMesh(mesh));
}

Image Signs(Oven& oven) { return PaintPicture(*oven.content().FindMarkup("recipes/maps/kit/signs")); }

// A piece has only the parts that it needs, so its row names their materials.
void WriteScenery(const Scenery& scenery, const Oven& oven) {
  // Indexed by finish, so the names must stand in the order of the Finish values.
  constexpr const char* kMaterials[kFinishCount] = {"Plain", "Signs", "Markings", "Glow", "Water"};
  Table table;
  int count = 0;
  for (const auto& [square, piece] : scenery.pieces) {
    std::vector<Shape> parts;
    std::string materials;
    for (int finish = 0; finish < kFinishCount; ++finish) {
      // Skipped finishes close up: a piece with only Plain and Water gets parts 0 and 1, and its
      // row reads "Materials/Maps/Plain, Materials/Maps/Water".
      if (piece[finish].indices.empty()) continue;
      // This must come before the push_back below, because an empty list of parts is what leaves
      // out the first comma.
      materials.append(parts.empty() ? "" : ", ").append("Materials/Maps/").append(kMaterials[finish]);
      parts.push_back(piece[finish]);
    }
    const std::string path = scenery.site.PathOf("Scenery" + std::to_string(count++));
    WriteMesh(oven, path, parts);
    table.Add({{"mesh", path}, {"materials", materials}});
  }
  table.Write(oven, scenery.site.PathOf("Scenery"));
}

void WriteColliders(const Scenery& scenery, const Oven& oven) {
  Table table;
  for (const auto& [name, shape] : {std::pair{"Tarmac", TarmacSkin(scenery.site)},
                                    {"Obstacles", scenery.collision},
                                    {"Foliage", scenery.foliage}}) {
    // An empty shape gets neither a mesh nor a row, so the table names only colliders that exist.
    if (shape.indices.empty()) continue;
    WriteMesh(oven, scenery.site.PathOf(name), {&shape, 1});
    table.Add({{"name", name}});
  }
  table.Write(oven, scenery.site.PathOf("Colliders"));
}

void WriteWoods(const Scenery& scenery, const Oven& oven) {
  Table table;
  // Rows follow the order of the kinds, since a tree refers to its kind by index. Kind 0 lists
  // Tree0_0, Tree0_1 and Tree0_2, from near to distant.
  for (size_t kind = 0; kind < scenery.kinds.size(); ++kind) {
    std::string meshes;
    for (int level = 0; level < Plant::kLevels; ++level) {
      const std::string path =
          scenery.site.PathOf("Tree" + std::to_string(kind) + "_" + std::to_string(level));
      WriteMesh(oven, path, {&scenery.kinds[kind].levels[level], 1});
      meshes.append(level ? ", " : "").append(path);
    }
    table.Add({{"meshes", meshes}});
  }
  table.Write(oven, scenery.site.PathOf("Woods"));
}

void WriteLamps(const Scenery& scenery, const Oven& oven) {
  Table table;
  for (const Vec3 lamp : scenery.lamps) table.Add({{"position", Print(lamp)}});
  table.Write(oven, scenery.site.PathOf("Lamps"));
  oven.Write(scenery.site.PathOf("LampLight.jpg"), EncodeJpeg(LampLight(scenery), 95));
}

void BakeMap(const Markup& map, Oven& oven) {
  // The plots have to be known before the site exists, and the scenery needs a finished site to
  // stand on, so Plots is called without a Scenery.
  const Site site(map, Scenery::Plots(map, oven.content()));
  const Scenery scenery(site, oven.content());
  const Horizon horizon(site);
  WriteTables(site, oven);
  WriteScenery(scenery, oven);
  WriteColliders(scenery, oven);
  WriteWoods(scenery, oven);
  WriteMesh(oven, site.PathOf("Horizon"), {&horizon.shape, 1});
  oven.Write(site.PathOf("Distance.jpg"), EncodeJpeg(horizon.picture));

  const Diorama diorama(scenery, horizon);
  const GroundCover cover(site, diorama);
  // Both pictures are made once here, because the preview and the plan must show the same ground
  // and signs.
  const Image colors = cover.Colors(), signs = Signs(oven);
  oven.Write(site.PathOf("Terrain.terrain"), EncodeTerrain(cover.Terrain(scenery)));
  oven.Write(site.PathOf("TerrainGround.jpg"), EncodeJpeg(colors, 92));
  const Image preview = diorama.Preview(colors, signs);
  oven.Write("UI/Levels/" + site.name + ".jpg", EncodeJpeg(preview, 92));
  // What a friend's row shows of the map that the friend rides.
  oven.Write("UI/Levels/Thumbnails/" + site.name + "_thumbnail.jpg", EncodeJpeg(preview.Resized(256, 144)));
  oven.Write(site.PathOf("Minimap.jpg"), EncodeJpeg(diorama.Plan(colors, signs)));
  if (!scenery.lamps.empty()) WriteLamps(scenery, oven);
}

// The markup is not used, but the parameter keeps the signature the same as BakeMap's, so that
// both fit in the list in main.
void BakeShared(const Markup&, Oven& oven) {
  oven.Write("Maps/Shared/Grain.png", EncodePng(GrainPatterns()));
  oven.Write("Maps/Shared/Lane.png", EncodePng(LanePatterns()));
  oven.Write("Maps/Shared/Clouds.png", EncodePng(Clouds()));
  oven.Write("Maps/Shared/Mottle.png", EncodePng(Mottle()));
  oven.Write("Maps/Shared/Ripples.png", EncodePng(Ripples()));
  oven.Write("Maps/Shared/Signs.png", EncodePng(Signs(oven)));
  oven.Write("Maps/Shared/NoLight.png", EncodePng(Image(1, 1, kBlack)));
  oven.Write("Maps/Shared/FromAbove.png", EncodePng(Image(1, 1, {0.5f, 1, 0.5f})));
  const Shape tuft = GrassTuft();
  WriteMesh(oven, "Maps/Shared/Tuft", {&tuft, 1});
}

}  // namespace
}  // namespace zav::bake

int main(int argc, char** argv) {
  using namespace zav::bake;
  return RunBaker(argc, argv, {{"Map", BakeMap}, {"Shared", BakeShared}});
}
