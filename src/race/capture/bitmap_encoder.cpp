/*
 * Builds a whole BMP in memory, 54 header bytes and then the pixels, and writes it in one call.
 */
#include "race/capture/bitmap_encoder.h"

#include "platform/assets/resources.h"

namespace zav::BitmapEncoder {

void WriteBitmap(const std::string& file, int width, int height, std::string_view imageData) {
  constexpr int kHeadersSize = 54, kInfoSize = 40, kOnePlaneOf32Bits = 1 | 32 << 16;
  const int image_size = width * height * 4;
  std::string bytes = "BM";
  for (const int word : {kHeadersSize + image_size, 0, kHeadersSize, kInfoSize, width, height,
                         kOnePlaneOf32Bits, 0, image_size, 0, 0, 0, 0}) {
    // Low byte first, as BMP requires, whatever the machine's own byte order.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
  }
  // BMP stores blue first, so each RGB triple is reversed and given an opaque fourth byte. At 4
  // bytes a pixel, rows need no padding.
  for (size_t i = 0; i + 2 < imageData.size(); i += 3)
    bytes += {imageData[i + 2], imageData[i + 1], imageData[i], '\xff'};
  WriteWholeFile(file, bytes);
}

}  // namespace zav::BitmapEncoder
