#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"

namespace zav {

// A block that ends early, or holds what no writer writes.
struct LE_ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Little-endian; a text is its byte count, seven bits a byte, then its UTF-8 bytes.
class LE_ByteWriter {
 public:
  void Byte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void Bool(bool value) { Byte(value ? 1 : 0); }
  void Int32(int32_t value);
  void Float(float value);
  void String(std::string_view text);
  void Bytes(std::string_view bytes) { bytes_.append(bytes); }
  void Vector(Vec3 value);
  void Rotation(const Quat& value);
  void Colour(const Color& value);  // Without its alpha.

  const std::string& bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Throws LE_ReadError rather than read past the end, or take a number that is not one.
class LE_ByteReader {
 public:
  explicit LE_ByteReader(std::string_view bytes) : bytes_(bytes) {}

  uint8_t Byte();
  bool Bool();
  int32_t Int32();
  float Float();
  std::string String();
  std::string Bytes(size_t count);
  Vec3 Vector();
  Quat Rotation();
  Color Colour();
  // A count of entries that take at least `bytes_each` bytes, which the rest of the block must hold.
  int Count(size_t bytes_each, std::string_view what);

  size_t left() const { return bytes_.size() - at_; }

 private:
  std::string_view Take(size_t count);

  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace zav
