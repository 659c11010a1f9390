/*
 * Writes meshes as binary glTF and reads them back, converting z direction, triangle winding,
 * texture rows and colour curve each way. Writer gathers the arrays in one block of bytes and
 * describes them in JSON; Reader looks them up there, checks their layout and copies them out.
 * DecodeMesh reads bones before vertices, because joint numbers are checked against the bones.
 * Faults found in the bytes are thrown as std::invalid_argument. ShellNormals stands apart and
 * works on a mesh in memory.
 */
#include "platform/assets/mesh_data.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/math/rotation.h"

namespace zav {
namespace {

using Json = nlohmann::json;

constexpr uint32_t kMagic = 0x46546C67, kJsonChunk = 0x4E4F534A, kBinaryChunk = 0x004E4942;
constexpr int kByte = 5121, kShort = 5123, kInt = 5125, kFloat = 5126;

// glTF is right-handed, counts texture rows from the top and keeps colours linear.
Vec3 OtherHand(Vec3 v) { return {v.x, v.y, -v.z}; }
Mat4 OtherHand(const Mat4& m) {
  Mat4 flip;
  flip[2][2] = -1;
  // Mirroring z undoes itself, so mirroring on both sides gives the same transform in the mirrored
  // space: a mirrored point goes to the mirror image of where it went before.
  return flip * m * flip;
}
Vec2 OtherWayUp(Vec2 uv) { return {uv.x, 1 - uv.y}; }
// Mirroring z turns triangles inside out, and swapping two corners turns them back: 0 1 2 becomes
// 0 2 1. Doing it twice restores the order, so reading and writing share it.
std::vector<uint32_t> OtherWinding(std::vector<uint32_t> indices) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  return indices;
}
Vec4 ToLinear(Pixel pixel) {
  const auto linear = [](float c) {
    // The sRGB curve is a straight line near black and a power above it: 0.5 becomes about 0.214.
    // Alpha is not on the curve and passes unchanged.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  const Color c = ToColor(pixel);
  return {linear(c.r), linear(c.g), linear(c.b), c.a};
}
Pixel FromLinear(Vec4 c) {
  const auto srgb = [](float l) {
    return l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1 / 2.4f) - 0.055f;
  };
  return ToPixel({srgb(c.x), srgb(c.y), srgb(c.z), c.w});
}

void Require(bool condition, const char* fault) {
  if (!condition) throw std::invalid_argument(std::string("mesh file: ") + fault);
}

class Writer {
 public:
  Json document = {{"asset", {{"version", "2.0"}}}, {"scene", 0}};

  // Stores `convert` of each item, and gives the accessor's number.
  template <class Items, class Convert>
  size_t Add(const Items& items, int component, const char* type, Convert convert) {
    const size_t start = binary_.size();
    for (const auto& item : items) {
      const auto value = convert(item);
      // The raw bytes go into the file, so what `convert` returns must have exactly the layout
      // that `component` and `type` declare, such as three floats for a float VEC3.
      binary_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Taken before the pushes. Each call adds one view and one accessor, so this number serves for
    // both. On the first call the missing entry is created as null, whose size is 0, and the push
    // makes it an array.
    const size_t number = document["accessors"].size();
    document["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", start}, {"byteLength", binary_.size() - start}});
    document["accessors"].push_back(
        {{"bufferView", number}, {"componentType", component}, {"count", items.size()}, {"type", type}});
    return number;
  }

  std::string Finish() {
    document["buffers"].push_back({{"byteLength", binary_.size()}});
    std::string text = document.dump();
    // A chunk's length must be a multiple of 4, and blanks after JSON are harmless. The unsigned
    // negation gives the gap: a size of 10 leaves 2, a size of 12 leaves 0.
    text.append(-text.size() % 4, ' ');
    // The 28 is the 12-byte file header plus two chunk headers of 8 bytes each. The lengths are
    // only known now, so nothing may be added after this.
    return Word(kMagic) + Word(2) + Word(28 + text.size() + binary_.size()) + Word(text.size()) +
           Word(kJsonChunk) + text + Word(binary_.size()) + Word(kBinaryChunk) + binary_;
  }

 private:
  static std::string Word(uint32_t value) { return {reinterpret_cast<const char*>(&value), 4}; }

  std::string binary_;
};

class Reader {
 public:
  Json document;

  explicit Reader(std::string_view bytes) {
    Require(Word(bytes, 0) == kMagic && Word(bytes, 16) == kJsonChunk, "not binary glTF");
    // Added as size_t, so a huge length does not wrap round at 32 bits. The next Word then throws
    // if the text would run past the end, before substr is reached.
    const size_t text_end = size_t{20} + Word(bytes, 12);
    Require(Word(bytes, text_end + 4) == kBinaryChunk, "no data");
    document = Json::parse(bytes.substr(20, text_end - 20));
    // This is a view of the caller's bytes, which must outlive the Reader. Read copies items out,
    // so a finished mesh does not depend on them.
    binary_ = bytes.substr(text_end + 8);
  }

  // A tightly packed accessor whose items are exactly a T.
  template <class T>
  std::vector<T> Read(const Json& number, int component) const {
    const Json& accessor = document.at("accessors").at(number.get<size_t>());
    const Json& view = document.at("bufferViews").at(accessor.at("bufferView").get<size_t>());
    const size_t start = view.value("byteOffset", size_t{0}), length = view.at("byteLength");
    // Compared by subtraction, because start + length could overflow. The first test keeps the
    // subtraction from going below zero.
    Require(start <= binary_.size() && length <= binary_.size() - start, "cut short");
    // The accessor must fill its view: 36 bytes read as Vec3 need a count of 3. Views shared by
    // several arrays are refused.
    Require(accessor.at("componentType") == component && length % sizeof(T) == 0 &&
                accessor.at("count") == length / sizeof(T),
            "unsupported data layout");
    std::vector<T> items(length / sizeof(T));
    // An empty vector may have a null data pointer, which memcpy must not be given even for no
    // bytes.
    if (length > 0) std::memcpy(static_cast<void*>(items.data()), binary_.data() + start, length);
    return items;
  }

  // Hands one attribute of each vertex to `store`, if the file has it.
  template <class T, class Store>
  void Each(const Json& attributes, const char* name, int component, size_t count, Store store) const {
    // Must come before the lookup below, since indexing a const Json by a missing key is
    // undefined. A vertex keeps its default for an attribute that is absent.
    if (!attributes.contains(name)) return;
    const std::vector<T> items = Read<T>(attributes[name], component);
    Require(items.size() == count, "attributes of different lengths");
    for (size_t i = 0; i < count; ++i) store(i, items[i]);
  }

 private:
  static uint32_t Word(std::string_view bytes, size_t at) {
    Require(at + 4 <= bytes.size(), "cut short");
    uint32_t value;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
  }

  std::string_view binary_;
};

Json WriteVertices(const MeshData& mesh, Writer& file) {
  const auto& vertices = mesh.vertices;
  Json attributes = {
      {"POSITION", file.Add(vertices, kFloat, "VEC3", [](const Vertex& v) { return OtherHand(v.position); })},
      {"NORMAL", file.Add(vertices, kFloat, "VEC3", [](const Vertex& v) { return OtherHand(v.normal); })},
      {"TEXCOORD_0", file.Add(vertices, kFloat, "VEC2", [](const Vertex& v) { return OtherWayUp(v.uv); })},
      {"COLOR_0", file.Add(vertices, kFloat, "VEC4", [](const Vertex& v) { return ToLinear(v.color); })}};
  const Bounds bounds = mesh.ComputeBounds();
  // Points into the accessors array, so it must not be used after the next Add, which may move the
  // elements.
  Json& positions = file.document["accessors"][attributes["POSITION"].get<size_t>()];
  // Negating z swaps its ends: a range of 1..3 becomes -3..-1, so the new minimum comes from the
  // old maximum.
  positions["min"] = {bounds.min.x, bounds.min.y, -bounds.max.z};
  positions["max"] = {bounds.max.x, bounds.max.y, -bounds.min.z};
  if (!mesh.skin.empty()) {
    attributes["JOINTS_0"] = file.Add(mesh.skin, kByte, "VEC4", [](const SkinWeights& s) { return s.bones; });
    attributes["WEIGHTS_0"] =
        file.Add(mesh.skin, kFloat, "VEC4", [](const SkinWeights& s) { return s.weights; });
  }
  return attributes;
}

void WriteNodes(const MeshData& mesh, Writer& file) {
  Json nodes = Json::array({{{"mesh", 0}}}), joints = Json::array();
  for (const SkinBone& bone : mesh.bones) {
    // The bones are written flat, as direct children of the mesh node, so each matrix is the
    // bone's full place in the mesh, the inverse of its inverse bind.
    const Mat4 rest = OtherHand(AffineInverse(bone.inverse_bind));
    // Node 0 is the mesh, so the first bone becomes node 1. The size must be read before the push.
    joints.push_back(nodes.size());
    nodes.push_back({{"name", bone.name}, {"matrix", std::vector<float>(&rest[0][0], &rest[0][0] + 16)}});
  }
  if (!mesh.bones.empty()) {
    // The matrices follow the order of mesh.bones, as the joints do, and ReadBones pairs the two
    // by position.
    const size_t matrices = file.Add(mesh.bones, kFloat, "MAT4",
                                     [](const SkinBone& bone) { return OtherHand(bone.inverse_bind); });
    file.document["skins"].push_back({{"joints", joints}, {"inverseBindMatrices", matrices}});
    nodes[0]["skin"] = 0;
    nodes[0]["children"] = joints;
  }
  file.document["nodes"] = nodes;
  file.document["scenes"].push_back({{"nodes", Json::array({0})}});
}

void ReadVertices(const Reader& file, const Json& attributes, MeshData& mesh) {
  for (Vec3 position : file.Read<Vec3>(attributes.at("POSITION"), kFloat)) {
    Require(IsFinite(position), "a position is not a number");
    mesh.vertices.push_back({OtherHand(position)});
  }
  auto& vertices = mesh.vertices;
  const size_t count = vertices.size();
  file.Each<Vec3>(attributes, "NORMAL", kFloat, count,
                  [&](size_t i, Vec3 n) { vertices[i].normal = OtherHand(n); });
  file.Each<Vec2>(attributes, "TEXCOORD_0", kFloat, count,
                  [&](size_t i, Vec2 uv) { vertices[i].uv = OtherWayUp(uv); });
  file.Each<Vec4>(attributes, "COLOR_0", kFloat, count,
                  [&](size_t i, Vec4 c) { vertices[i].color = FromLinear(c); });
  // Without joints the skin stays empty, which is also how WriteVertices recognises a mesh that
  // has none.
  if (!attributes.contains("JOINTS_0")) return;
  mesh.skin.resize(count);
  file.Each<Vec4>(attributes, "WEIGHTS_0", kFloat, count,
                  [&](size_t i, Vec4 w) { mesh.skin[i].weights = w; });
  file.Each<std::array<uint8_t, 4>>(attributes, "JOINTS_0", kByte, count, [&](size_t i, auto bones) {
    // Checked for all four slots, even those with zero weight. ReadBones must have run by now, or
    // each number would be refused.
    for (uint8_t bone : bones) Require(bone < mesh.bones.size(), "no such bone");
    mesh.skin[i].bones = bones;
  });
}

void ReadBones(const Reader& file, MeshData& mesh) {
  if (!file.document.contains("skins")) return;
  const Json& skin = file.document["skins"].at(0);
  for (const Mat4& matrix : file.Read<Mat4>(skin.at("inverseBindMatrices"), kFloat)) {
    // The count of bones so far is the index of the one being added, so matrix 0 goes with joint
    // 0. Having fewer joints than matrices makes `at` throw.
    const Json& node = file.document.at("nodes").at(skin.at("joints").at(mesh.bones.size()).get<size_t>());
    mesh.bones.push_back({node.at("name"), OtherHand(matrix)});
  }
}

std::vector<uint32_t> ReadIndices(const Reader& file, const Json& number, size_t vertex_count) {
  std::vector<uint32_t> indices;
  // 16-bit indices are widened. Any type other than these two is refused by Read in the other
  // branch.
  if (file.document.at("accessors").at(number.get<size_t>()).at("componentType") == kShort) {
    for (uint16_t index : file.Read<uint16_t>(number, kShort)) indices.push_back(index);
  } else {
    indices = file.Read<uint32_t>(number, kInt);
  }
  Require(indices.size() % 3 == 0, "an unfinished triangle");
  // Users of the mesh can then look up vertices by these indices without going past the end.
  for (uint32_t index : indices) Require(index < vertex_count, "no such vertex");
  return OtherWinding(std::move(indices));
}

}  // namespace

// Gives vertices at one place a common direction, so that moving each along its own keeps hard
// edges closed. The length makes up for the slant: at a cube's corner the direction meets each of
// three faces at 0.577, so it is 1.73 long and each face moves out by 1.
std::vector<Vec3> MeshData::ShellNormals() const {
  const auto place = [](Vec3 p) {
    // Rounding to steps of 1/8192 lets positions that differ by tiny errors usually fall on the
    // same key.
    return std::array<int, 3>{RoundToInt(p.x * 8192), RoundToInt(p.y * 8192), RoundToInt(p.z * 8192)};
  };
  // The different normals of the vertices at each place.
  std::map<std::array<int, 3>, std::vector<Vec3>> meeting;
  for (const Vertex& vertex : vertices) {
    std::vector<Vec3>& normals = meeting[place(vertex.position)];
    const Vec3 normal = Normalized(vertex.normal);
    // Normals within about 2.6 degrees count once. Otherwise a flat side made of many triangles
    // would pull the sum towards itself.
    if (std::ranges::none_of(normals, [&](Vec3 n) { return Dot(n, normal) > 0.999f; }))
      normals.push_back(normal);
  }
  std::vector<Vec3> shell;
  shell.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    const std::vector<Vec3>& normals = meeting[place(vertex.position)];
    Vec3 sum(0);
    for (const Vec3 normal : normals) sum += normal;
    // The two sides of a thin sheet cancel out: each side keeps its own.
    if (Length(sum) < 0.001f) {
      shell.push_back(Normalized(vertex.normal));
      continue;
    }
    const Vec3 way = sum / Length(sum);
    float least = 1;
    for (const Vec3 normal : normals) least = std::min(least, Dot(way, normal));
    // The limit of 0.5 keeps the result at most 2 long, since at sharp points `least` nears zero
    // and the length would shoot up.
    shell.push_back(way / std::clamp(least, 0.5f, 1.0f));
  }
  return shell;
}

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

// One mesh whose primitives share their vertices. A primitive's material is its part's number.
std::string EncodeMesh(const MeshData& mesh) {
  Writer file;
  // The vertices are stored once and each primitive names the same accessors, which DecodeMesh
  // insists on.
  const Json attributes = WriteVertices(mesh, file);
  Json primitives = Json::array();
  for (size_t part = 0; part < mesh.parts.size(); ++part) {
    // Added even for an empty part, so that material numbers stay equal to part numbers: if part 1
    // of three is empty, the primitives have materials 0 and 2, and decoding still gives three
    // parts.
    file.document["materials"].push_back(Json::object());
    if (mesh.parts[part].empty()) continue;
    const size_t indices =
        file.Add(OtherWinding(mesh.parts[part]), kInt, "SCALAR", [](uint32_t i) { return i; });
    primitives.push_back({{"attributes", attributes}, {"indices", indices}, {"material", part}});
  }
  file.document["meshes"].push_back({{"primitives", primitives}});
  WriteNodes(mesh, file);
  return file.Finish();
}

MeshData DecodeMesh(std::string_view bytes) {
  try {
    const Reader file(bytes);
    MeshData mesh;
    ReadBones(file, mesh);
    // With no materials there is a single part, and primitives that name none fall into part 0.
    mesh.parts.resize(file.document.contains("materials") ? file.document["materials"].size() : 1);
    const Json& primitives = file.document.at("meshes").at(0).at("primitives");
    for (const Json& primitive : primitives) {
      // Only the first primitive's vertices are needed, because the check below makes the others
      // name the same accessors.
      if (mesh.vertices.empty()) ReadVertices(file, primitive.at("attributes"), mesh);
      Require(primitive.at("attributes") == primitives[0]["attributes"],
              "the parts must share their vertices");
      const size_t part = primitive.value("material", size_t{0});
      Require(part < mesh.parts.size(), "no such material");
      const std::vector<uint32_t> indices = ReadIndices(file, primitive.at("indices"), mesh.vertices.size());
      // Primitives with the same material are joined into one part.
      mesh.parts[part].insert(mesh.parts[part].end(), indices.begin(), indices.end());
    }
    return mesh;
  } catch (const Json::exception& error) {
    // Bad syntax, missing keys and wrong types reach callers as the same exception that Require
    // throws.
    throw std::invalid_argument(std::string("mesh file: ") + error.what());
  }
}

}  // namespace zav
