/*
 * Turns layer masks into text and back, and names some of the layers.
 */
#include "platform/scene/layer_mask.h"

#include <array>
#include <stdexcept>

#include "platform/assets/parse.h"
#include "platform/assets/text.h"

namespace zav {
namespace {

// The content's layer constants and the editor's settings use these numbers.
constexpr std::array<std::string_view, 32> kLayerNames = [] {
  std::array<std::string_view, 32> names{};
  names[0] = "Default";
  names[2] = "NoRays";
  names[5] = "Interface";
  names[20] = "Decals";
  names[28] = "Terrain";
  names[29] = "CameraPerspectiveGizmo";
  return names;
}();

}  // namespace

std::string_view LayerName(int layer) {
  return layer >= 0 && layer < static_cast<int>(kLayerNames.size()) ? kLayerNames[layer] : "";
}

void Parse(std::string_view text, LayerMask& mask) {
  // Starts from no layers, so "0 5" gives bits 0x21. "all but 2 5" first sets every bit, then
  // clears two, leaving 0xFFFFFFDB.
  mask = {0};
  bool leave_out = false;
  for (std::string_view word : Words(text)) {
    if (word == "all") {
      mask = {};
    } else if (word == "but") {
      // Stays on for the rest of the text: every later number is taken out.
      leave_out = true;
    } else if (word != "none") {
      // A word that is no number becomes -1 and fails the range check.
      const int layer = ToInt(word).value_or(-1);
      if (layer < 0 || layer > 31) throw std::invalid_argument("layers are numbered 0 to 31");
      mask = leave_out ? mask.Without(layer) : mask.With(layer);
    }
  }
}

std::string Print(LayerMask mask) {
  std::string text;
  for (int layer = 0; layer < 32; ++layer) {
    if (mask.Has(layer)) text.append(text.empty() ? "" : " ").append(Print(layer));
  }
  // Only all 32 bits give "all"; a mask lacking one layer lists the other 31.
  return mask.bits == ~0u ? "all" : text.empty() ? "none" : text;
}

}  // namespace zav
