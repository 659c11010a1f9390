/*
 * Keeps a terrain's heights and layer weights, and derives the ground's picture from the weights
 * where none was loaded. SetHeights and SetWeights clip the area, store the values and end in
 * Touch, which raises the version and stamps the blocks concerned, so that ChangedSince can name
 * them. Copies share paint and picture, so whatever changes the paint first gives this copy its
 * own of both. GroundAt reads a shrunken picture, made again when the picture's version has moved.
 */
#include "platform/terrain/terrain_data.h"

#include <bit>

namespace zav {
namespace {

TerrainFile Flat(int resolution, Vec3 size, int weight_resolution, std::vector<TerrainLayer> layers) {
  // The cells must divide evenly into blocks of 16, with at least one block: 17 samples make one
  // across, 33 make two.
  if (resolution < 17 || resolution > 2049 || !std::has_single_bit<unsigned>(resolution - 1)) {
    throw std::invalid_argument("a terrain's resolution is a power of two plus one, from 17 to 2049");
  }
  if (layers.empty() || weight_resolution < 1)
    throw std::invalid_argument("a terrain needs a layer and weights");
  TerrainFile file{size, resolution, std::vector<uint16_t>(resolution * resolution)};
  std::vector<uint8_t> weights(weight_resolution * weight_resolution * layers.size());
  // The weights of one sample lie side by side, a value for each layer, so with three layers this
  // fills 0, 3, 6 and so on.
  for (size_t i = 0; i < weights.size(); i += layers.size()) weights[i] = 255;
  file.paint = {std::move(layers), weight_resolution, std::move(weights)};
  return file;
}

Image ShadedGround(const Picture& colors, const std::vector<uint8_t>& sunlight) {
  Image ground = colors.TakeImage();
  // Sunlight that does not match the picture pixel for pixel is left out, and the picture keeps
  // its own alpha.
  if (sunlight.size() != ground.pixels.size()) return ground;
  for (size_t i = 0; i < sunlight.size(); ++i) ground.pixels[i].a = sunlight[i];
  return ground;
}

// The far end is clamped to no less than the near one, so an area wholly outside comes out empty,
// not negative. With side 33, x = -3 and 5 columns become 0 and 2, while x = 40 becomes 33 with 0
// columns.
SampleArea Clipped(const SampleArea& area, int side) {
  const int x = ClampInt(area.x, 0, side), y = ClampInt(area.y, 0, side);
  return {x, y, ClampInt(area.x + area.columns, x, side) - x, ClampInt(area.y + area.rows, y, side) - y};
}

template <class Visit>
void ForEachSample(const SampleArea& area, Visit visit) {
  for (int y = area.y; y < area.y + area.rows; ++y) {
    for (int x = area.x; x < area.x + area.columns; ++x) visit(x, y);
  }
}

}  // namespace

Asset<TerrainData> TerrainData::Load(Resources& resources, const std::string& path) {
  const std::optional<std::string> file = resources.FindFile(path, ".terrain");
  if (!file) return nullptr;
  Asset<TerrainData> data;
  try {
    data = MakeAsset<TerrainData>(DecodeTerrain(ReadWholeFile(*file).value_or("")));
  } catch (const std::invalid_argument& error) {
    throw ContentError(*file + ": " + error.what());
  }
  if (const Asset<Picture> colors = resources.Find<Picture>(path + "Ground")) {
    data->ground_ = MakeAsset<Picture>(1, 1);
    // The source holds a share of the paint as it is now. While it does, SetWeights finds
    // use_count above one and writes to a copy, so this sunlight stays as it was.
    data->ground_->SetLastingSource(colors->width(), colors->height(), [colors, paint = data->paint_] {
      return ShadedGround(*colors, paint->sunlight);
    });
  }
  return data;
}

TerrainData::TerrainData(int resolution, Vec3 size, int weight_resolution, std::vector<TerrainLayer> layers)
    : TerrainData(Flat(resolution, size, weight_resolution, std::move(layers))) {}

TerrainData::TerrainData(TerrainFile file)
    : size_(file.size),
      resolution_(file.resolution),
      heights_(file.heights.size()),
      paint_(std::make_shared<TerrainPaint>(std::move(file.paint))),
      block_versions_(blocks_across() * blocks_across()) {
  std::ranges::transform(file.heights, heights_.begin(), [](uint16_t height) { return height / 65535.0f; });
}

float TerrainData::HeightAt(float x, float z) const {
  const float last = resolution_ - 1;
  const Vec2 place = glm::clamp(Vec2(x, z) / cell_size(), 0.0f, last);
  // A NaN can come through the clamp, and turning one into an int is undefined.
  if (std::isnan(place.x + place.y)) return 0;
  const int column = static_cast<int>(place.x), row = static_cast<int>(place.y);
  const float u = place.x - column, v = place.y - row;
  const float near = Height(column, row), far = Height(column + 1, row + 1);
  // Both triangles of a cell have the near and far corners; the larger of u and v picks the third.
  // With heights of 0 near, 4 to the right and 8 far, u = 0.75 and v = 0.25 give 0 + 4 * 0.75 + 4
  // * 0.25 = 4.
  const float between = u > v ? Height(column + 1, row) : Height(column, row + 1);
  return near + (between - near) * std::max(u, v) + (far - between) * std::min(u, v);
}

SampleBlock TerrainData::GetHeights(const SampleArea& area) const {
  SampleBlock block(area.rows, area.columns);
  const int last = resolution_ - 1;
  ForEachSample(area, [&](int x, int y) {
    block.At(y - area.y, x - area.x) = heights_[ClampInt(y, 0, last) * resolution_ + ClampInt(x, 0, last)];
  });
  return block;
}

// The block is read from the corner that was asked for, not the clipped one: with left = -2,
// sample 0 takes the block's column 2.
void TerrainData::SetHeights(int left, int bottom, const SampleBlock& block) {
  const SampleArea area = Clipped({left, bottom, block.columns, block.rows}, resolution_);
  ForEachSample(
      area, [&](int x, int y) { heights_[y * resolution_ + x] = Clamp01(block.At(y - bottom, x - left)); });
  Touch(area);
}

float TerrainData::Weight(int x, int y, int layer) const {
  if (layer < 0 || layer >= layer_count()) return 0;
  const int side = weight_resolution();
  return paint_
             ->weights[(ClampInt(y, 0, side - 1) * side + ClampInt(x, 0, side - 1)) * layer_count() + layer] /
         255.0f;
}

float TerrainData::WeightAt(float x, float z, int layer) const {
  const int side = weight_resolution();
  return Weight(FloorToInt(x / size_.x * side), FloorToInt(z / size_.z * side), layer);
}

SampleBlock TerrainData::GetWeights(const SampleArea& area) const {
  SampleBlock block(area.rows, area.columns, layer_count());
  ForEachSample(area, [&](int x, int y) {
    for (int layer = 0; layer < layer_count(); ++layer)
      block.At(y - area.y, x - area.x, layer) = Weight(x, y, layer);
  });
  return block;
}

void TerrainData::SetWeights(int left, int bottom, const SampleBlock& block) {
  const int side = weight_resolution();
  const SampleArea area = Clipped({left, bottom, block.columns, block.rows}, side);
  // Copies part here, before the first write. The picture goes along with the paint, since Repaint
  // draws into it.
  if (paint_.use_count() > 1) {
    paint_ = std::make_shared<TerrainPaint>(*paint_);
    if (ground_) ground_ = MakeAsset<Picture>(*ground_);
  }
  ForEachSample(area, [&](int x, int y) {
    // Layers that the block does not have keep their weights.
    for (int layer = 0; layer < std::min(layer_count(), block.layers); ++layer) {
      paint_->weights[(y * side + x) * layer_count() + layer] =
          RoundToInt(Clamp01(block.At(y - bottom, x - left, layer)) * 255);
    }
  });
  if (ground_) Repaint(area);
  const auto to_samples = [&](int weights) { return weights * (resolution_ - 1) / side; };
  // The two extra samples make up for rounding down and take in the far edge. With resolution 17
  // and 64 weights a side, a single weight comes to 0 columns, which Touch would pass over.
  Touch({to_samples(area.x), to_samples(area.y), to_samples(area.columns) + 2, to_samples(area.rows) + 2});
}

void TerrainData::AddLayer(const TerrainLayer& layer) {
  const int side = weight_resolution(), before = layer_count();
  auto paint = std::make_shared<TerrainPaint>(*paint_);
  paint->layers.push_back(layer);
  paint->weights.assign(static_cast<size_t>(side) * side * (before + 1), 0);
  for (size_t sample = 0; sample < static_cast<size_t>(side) * side; ++sample) {
    for (int i = 0; i < before; ++i)
      paint->weights[sample * (before + 1) + i] = paint_->weights[sample * before + i];
  }
  paint_ = std::move(paint);
  // The paint is now this copy's own, so SetWeights could no longer tell that the picture is
  // shared; it has to part here. It needs no repainting, as the new layer weighs nothing.
  if (ground_) ground_ = MakeAsset<Picture>(*ground_);
  Touch({0, 0, resolution_, resolution_});
}

void TerrainData::RemoveLayer(int index) {
  const int side = weight_resolution(), before = layer_count();
  if (index < 0 || index >= before || before == 1) return;
  // Read before paint_ is replaced, while layer count and weights still belong together.
  SampleBlock weights = GetWeights({0, 0, side, side});
  auto paint = std::make_shared<TerrainPaint>(*paint_);
  paint->layers.erase(paint->layers.begin() + index);
  paint->weights.assign(static_cast<size_t>(side) * side * (before - 1), 0);
  paint_ = std::move(paint);
  SampleBlock kept(side, side, before - 1);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      float others = 0;
      for (int i = 0; i < before; ++i) others += i == index ? 0 : weights.At(row, column, i);
      for (int i = 0, to = 0; i < before; ++i) {
        if (i == index) continue;
        // Weights of 0.5, 0.3 and 0.2 become 0.6 and 0.4 when the first layer goes.
        const float share = weights.At(row, column, i);
        // With nothing left under the removed layer, the first that stays takes the whole.
        const float kept_share = others > 0 ? share / others : (to == 0 ? 1.0f : 0.0f);
        kept.At(row, column, to++) = kept_share;
      }
    }
  }
  if (ground_) ground_ = MakeAsset<Picture>(*ground_);
  SetWeights(0, 0, kept);
}

const Asset<Picture>& TerrainData::ground() const {
  if (!ground_) {
    ground_ = MakeAsset<Picture>(Image(weight_resolution(), weight_resolution(), kWhite));
    Repaint({0, 0, weight_resolution(), weight_resolution()});
  }
  return ground_;
}

Color TerrainData::GroundAt(float x, float z) const {
  constexpr int kSide = 1024;
  // The call of ground() makes ground_ where there is none, and the lines below rely on it. The
  // survey is replaced, not edited, since copies may share the old one. A picture 4096 wide ends
  // at 1024.
  if (survey_version_ != ground()->version() || !survey_) {
    survey_version_ = ground_->version();
    auto survey = std::make_shared<Image>(ground_->image().Halved());
    while (survey->width > kSide) *survey = survey->Halved();
    survey_ = std::move(survey);
  }
  return survey_->Sample(x / size_.x, z / size_.z);
}

std::vector<SampleArea> TerrainData::ChangedSince(uint32_t version) const {
  std::vector<SampleArea> changed;
  if (version == version_) return changed;
  ForEachSample({0, 0, blocks_across(), blocks_across()}, [&](int x, int y) {
    if (block_versions_[y * blocks_across() + x] <= version) return;
    changed.push_back({x * kBlockCells, y * kBlockCells, kBlockCells + 1, kBlockCells + 1});
  });
  return changed;
}

// A sample on a block's edge belongs to the blocks on both sides.
void TerrainData::Touch(const SampleArea& samples) {
  if (samples.columns == 0 || samples.rows == 0) return;
  ++version_;
  // Sample 16 gives left = 15 / 16 = 0 and right = 16 / 16 = 1, the blocks on both sides. For
  // sample 0, -1 / 16 rounds towards zero and stays in block 0; the last sample's right is one too
  // many, and Clipped drops it.
  const int left = (samples.x - 1) / kBlockCells, right = (samples.x + samples.columns - 1) / kBlockCells;
  const int bottom = (samples.y - 1) / kBlockCells, top = (samples.y + samples.rows - 1) / kBlockCells;
  ForEachSample(Clipped({left, bottom, right - left + 1, top - bottom + 1}, blocks_across()),
                [&](int x, int y) { block_versions_[y * blocks_across() + x] = version_; });
}

void TerrainData::Repaint(const SampleArea& weights) const {
  const Image& ground = ground_->image();
  const int side = weight_resolution();
  const SampleArea pixels{weights.x * ground.width / side, weights.y * ground.height / side,
                          weights.columns * ground.width / side, weights.rows * ground.height / side};
  Image piece(pixels.columns, pixels.rows);
  ForEachSample(pixels, [&](int x, int y) {
    Vec3 mixed;
    for (int layer = 0; layer < layer_count(); ++layer) {
      const Color& color = layers()[layer].color;
      mixed +=
          Vec3(color.r, color.g, color.b) * Weight(x * side / ground.width, y * side / ground.height, layer);
    }
    // The alpha is carried over, so painting leaves the sunlight alone.
    piece.At(x - pixels.x, y - pixels.y) = ToPixel({mixed.x, mixed.y, mixed.z, ground.At(x, y).a / 255.0f});
  });
  ground_->Paste(piece, pixels.x, pixels.y);
}

}  // namespace zav
