#pragma once

#include <string>

namespace zav::BitmapEncoder {

// Writes a 32-bit BMP from RGB rows that run from the bottom up. Throws if it cannot.
void WriteBitmap(const std::string& file, int width, int height, std::string_view imageData);

}  // namespace zav::BitmapEncoder
