/*
 * Reads clips from markup and samples their tracks. Each attribute of a <Track> other than target
 * and smooth becomes a track of its own, its key times divided by the clip's length, which is why
 * FromMarkup checks the length before reading any track. Slopes are computed once while loading,
 * so Sample needs only the two keys around the requested time.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/assets/text.h"

namespace zav {
namespace {

Vec4 ParseValue(std::string_view text, std::string_view property) {
  if (property == "rotation") {
    Quat rotation;
    Parse(text, rotation);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
  }
  if (text == "true" || text == "false") return Vec4(text == "true");
  if (text.starts_with('#')) {
    Color color;
    Parse(text, color);
    return {color.r, color.g, color.b, color.a};
  }
  std::vector<float> numbers;
  Parse(text, numbers);
  if (numbers.empty() || numbers.size() > 4) throw std::invalid_argument("a key has one to four numbers");
  // A single number fills all four components; otherwise the missing ones come from the default,
  // so 3 and 5 give (3, 5, 0, 1).
  Vec4 value = numbers.size() == 1 ? Vec4(numbers[0]) : Vec4(0, 0, 0, 1);
  std::copy(numbers.begin(), numbers.end(), &value.x);
  return value;
}

std::vector<Track::Key> ParseKeys(std::string_view text, std::string_view property, float length) {
  std::vector<Track::Key> keys;
  for (std::string_view item : Split(text, ',')) {
    Track::Key key;
    if (const size_t colon = item.find(':'); colon != item.npos) {
      Parse(Trim(item.substr(0, colon)), key.time);
      item.remove_prefix(colon + 1);
    }
    // In a 2 second clip a key at 0.5 is stored as 0.25. An item without a colon has time 0, so it
    // fails the check below if it follows a key at 0 or later.
    key.time /= length;
    key.value = ParseValue(Trim(item), property);
    if (!keys.empty()) {
      // Equal times are refused as well, because SetSlopes and Sample divide by the gap between
      // neighbours.
      if (key.time <= keys.back().time) throw std::invalid_argument("the times of the keys must rise");
      // A quaternion and its negative are the same rotation. Choosing the sign nearer to the
      // previous key keeps the blend by components on the shorter way round.
      if (property == "rotation" && glm::dot(key.value, keys.back().value) < 0) key.value = -key.value;
    }
    keys.push_back(key);
  }
  return keys;
}

// The harmonic mean of the slopes on either side never overshoots a key. Both ends are flat.
void SetSlopes(std::vector<Track::Key>& keys) {
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    const Vec4 before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    const Vec4 after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    for (int axis = 0; axis < 4; ++axis) {
      const float product = before[axis] * after[axis];
      // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Where the direction turns, or one side is flat,
      // the slope is 0 and the key stays the peak or the level it was.
      keys[i].slope[axis] = product > 0 ? 2 * product / (before[axis] + after[axis]) : 0;
    }
  }
}

void ReadTracks(const Markup& element, bool smooth, Clip& clip) {
  if (element.tag != "Track") element.Fail("a clip holds only <Track>");
  for (const Attribute& attribute : element.attributes) {
    if (attribute.name == "target" || attribute.name == "smooth") continue;
    Track track{
        element.Get("target", "."), attribute.name, {}, element.Get("smooth", smooth), attribute.where};
    try {
      track.keys = ParseKeys(attribute.value, attribute.name, clip.length);
    } catch (const std::invalid_argument& error) {
      attribute.where.Fail(attribute.name + ": " + error.what());
    }
    if (track.smooth) SetSlopes(track.keys);
    clip.tracks.push_back(std::move(track));
  }
}

}  // namespace

Vec4 Track::Sample(float time) const {
  // Needs at least one key. These two returns hold the end values outside the keys, and also
  // ensure that the search below finds a key with another before it.
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key& from = next[-1];
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const Vec4 change = next->value - from.value;
  if (!smooth) return from.value + change * t;
  // Zero at both keys, so the curve still passes through them; added to the eased change it makes
  // a cubic Hermite curve with the stored slopes.
  const Vec4 bend = (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
  return from.value + change * SmoothStep(0, 1, t) + bend;
}

Asset<Clip> Clip::Load(Resources& resources, const std::string& path) {
  const auto markup = resources.FindMarkup(path);
  // An absent clip gives null, whereas markup that is present but malformed fails.
  return markup ? FromMarkup(*markup) : nullptr;
}

Asset<Clip> Clip::FromMarkup(const Markup& element) {
  if (element.tag != "Clip") element.Fail("expected <Clip>");
  element.AllowOnly("name key at length loop smooth");
  const auto clip = MakeAsset<Clip>();
  clip->length = element.Get("length", 1.0f);
  clip->loop = element.Get("loop", false);
  if (clip->length <= 0) element.Fail("length: must be above 0");
  for (const Markup& child : element.children) ReadTracks(child, element.Get("smooth", false), *clip);
  return clip;
}

}  // namespace zav
