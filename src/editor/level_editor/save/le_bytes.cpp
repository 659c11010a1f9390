/*
 * Turns numbers, texts and vectors into a flat run of bytes and back. The bytes carry no types or
 * names, so reads must follow the order of the writes exactly. Every read goes through Take, which
 * checks the length and moves the position on.
 */
#include "editor/level_editor/save/le_bytes.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace zav {

void LE_ByteWriter::Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(bits >> shift));
}

void LE_ByteWriter::Float(float value) { Int32(std::bit_cast<int32_t>(value)); }

void LE_ByteWriter::String(std::string_view text) {
  auto length = static_cast<uint32_t>(text.size());
  // Low seven bits first, the top bit saying that more follow: a length of 300 is written as 0xAC
  // 0x02.
  while (length >= 0x80) {
    Byte(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  Byte(static_cast<uint8_t>(length));
  bytes_.append(text);
}

void LE_ByteWriter::Vector(Vec3 value) {
  Float(value.x);
  Float(value.y);
  Float(value.z);
}

void LE_ByteWriter::Rotation(const Quat& value) {
  Float(value.x);
  Float(value.y);
  Float(value.z);
  Float(value.w);
}

void LE_ByteWriter::Colour(const Color& value) {
  Float(value.r);
  Float(value.g);
  Float(value.b);
}

std::string_view LE_ByteReader::Take(size_t count) {
  // Compared with what is left, since adding a huge count to at_ could wrap round.
  if (count > left()) throw LE_ReadError("Unable to read beyond the end of the stream.");
  const std::string_view piece = bytes_.substr(at_, count);
  at_ += count;
  return piece;
}

uint8_t LE_ByteReader::Byte() { return static_cast<uint8_t>(Take(1)[0]); }

bool LE_ByteReader::Bool() {
  const uint8_t value = Byte();
  if (value > 1) throw LE_ReadError(fmt::format("a flag reads {}", value));
  return value == 1;
}

int32_t LE_ByteReader::Int32() {
  const std::string_view piece = Take(4);
  uint32_t bits = 0;
  // The last byte is the highest, so it goes in first and is shifted up by the others.
  for (int i = 3; i >= 0; --i) bits = bits << 8 | static_cast<uint8_t>(piece[i]);
  return static_cast<int32_t>(bits);
}

float LE_ByteReader::Float() {
  const float value = std::bit_cast<float>(Int32());
  if (!std::isfinite(value)) throw LE_ReadError("a number is not finite");
  return value;
}

std::string LE_ByteReader::String() {
  uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    // Five bytes at most, at shifts 0 to 28. They can carry 35 bits, hence the 64-bit length.
    if (shift > 28) throw LE_ReadError("a text's length is too long");
    const uint8_t byte = Byte();
    length |= static_cast<uint64_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) break;
  }
  return Bytes(length);
}

std::string LE_ByteReader::Bytes(size_t count) { return std::string(Take(count)); }

Vec3 LE_ByteReader::Vector() {
  // Separate reads in sequence keep x before y before z.
  const float x = Float(), y = Float();
  return {x, y, Float()};
}

Quat LE_ByteReader::Rotation() {
  Quat value;
  value.x = Float();
  value.y = Float();
  value.z = Float();
  value.w = Float();
  return value;
}

Color LE_ByteReader::Colour() {
  // The alpha is not in the bytes and stays as Color sets it by default.
  Color value;
  value.r = Float();
  value.g = Float();
  value.b = Float();
  return value;
}

int LE_ByteReader::Count(size_t bytes_each, std::string_view what) {
  const int32_t count = Int32();
  // Multiplied in 64 bits, so that a large count cannot wrap to a small product: 10 entries of 42
  // bytes need 420 bytes left.
  if (count < 0 || static_cast<uint64_t>(count) * bytes_each > left())
    throw LE_ReadError(fmt::format("{} {} cannot fit in the {} bytes left", count, what, left()));
  return count;
}

}  // namespace zav
