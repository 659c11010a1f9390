/*
 * Turns packets into bytes and back, and hands the values to handlers in order. Encode writes the
 * kind byte, then a tag and a payload for each value. Decode walks the same layout with a Cursor
 * and drops the whole packet at the first value that does not fit. A Reader then steps through the
 * decoded values by type; it refers to the packet's own vector, so the packet must outlive it.
 */
#include "services/wire/packet.h"

#include <bit>
#include <cstring>

namespace zav::wire {
namespace {

// The numbers are the positions of the alternatives in Value, because Encode writes value.index()
// as the tag. Reordering the variant without this enum would make DecodeValue misread what Encode
// sends.
enum Tag : uint8_t { kNone = 0, kInt = 1, kFloat = 2, kText = 3, kBlock = 4 };

// Lowest byte first: 0x01020304 goes out as 04 03 02 01.
void PutU32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}
// The length takes two bytes, low one first, so 300 (0x012C) goes out as 2C 01. It must stay below
// 65536, which the cuts in Encode ensure.
void PutSized(std::string& out, std::string_view bytes) {
  out.push_back(static_cast<char>(bytes.size()));
  out.push_back(static_cast<char>(bytes.size() >> 8));
  out.append(bytes);
}

// The position never passes the end, so size() - at_ cannot wrap below zero in the checks. A
// failed Sized may already have moved past the length, so decoding has to stop after a failure.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool empty() const { return at_ == bytes_.size(); }
  std::optional<uint8_t> Byte() {
    if (at_ >= bytes_.size()) return std::nullopt;
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  std::optional<uint32_t> U32() {
    if (bytes_.size() - at_ < 4) return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes_[at_++])} << (8 * i);
    return value;
  }
  std::optional<std::string_view> Sized(size_t longest) {
    if (bytes_.size() - at_ < 2) return std::nullopt;
    const size_t size = static_cast<uint8_t>(bytes_[at_]) | static_cast<uint8_t>(bytes_[at_ + 1]) << 8;
    at_ += 2;
    if (size > longest || bytes_.size() - at_ < size) return std::nullopt;
    at_ += size;
    return bytes_.substr(at_ - size, size);
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

std::optional<Value> DecodeValue(Cursor& in) {
  const std::optional<uint8_t> tag = in.Byte();
  if (!tag) return std::nullopt;
  switch (*tag) {
    case kNone: return None{};
    case kInt:
      if (const auto bits = in.U32()) return static_cast<int32_t>(*bits);
      return std::nullopt;
    case kFloat:
      if (const auto bits = in.U32()) return std::bit_cast<float>(*bits);
      return std::nullopt;
    case kText:
      if (const auto text = in.Sized(kLongestText)) return std::string(*text);
      return std::nullopt;
    case kBlock:
      if (const auto bytes = in.Sized(kLongestBlock)) return Block{std::string(*bytes)};
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

std::string Encode(const Packet& packet) {
  std::string out(1, static_cast<char>(packet.kind));
  for (const Value& value : packet.values) {
    out.push_back(static_cast<char>(value.index()));
    if (const auto* number = std::get_if<int32_t>(&value)) PutU32(out, static_cast<uint32_t>(*number));
    if (const auto* real = std::get_if<float>(&value)) PutU32(out, std::bit_cast<uint32_t>(*real));
    // Longer ones are cut to the limit, which the reader would refuse.
    if (const auto* text = std::get_if<std::string>(&value))
      PutSized(out, std::string_view(*text).substr(0, kLongestText));
    if (const auto* block = std::get_if<Block>(&value))
      PutSized(out, std::string_view(block->bytes).substr(0, kLongestBlock));
  }
  return out;
}

std::optional<Packet> Decode(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kLongestPacket) return std::nullopt;
  Cursor in(bytes);
  // The check for empty input ensures that there is a byte to dereference. A kind byte alone is a
  // valid packet without values.
  Packet packet{.kind = *in.Byte()};
  while (!in.empty()) {
    // Tested before the next value is read, so 512 values pass and a 513th fails the packet.
    if (packet.values.size() == kMostValues) return std::nullopt;
    std::optional<Value> value = DecodeValue(in);
    if (!value) return std::nullopt;
    packet.values.push_back(std::move(*value));
  }
  return packet;
}

// A value of another type is not stepped over: on a text, Int() gives 0 and spoils the reader, and
// a following Text() still gets that text.
template <class T>
T Reader::Take() {
  if (next_ < values_.size()) {
    if (const T* value = std::get_if<T>(&values_[next_])) {
      ++next_;
      return *value;
    }
  }
  ok_ = false;
  return T{};
}

int32_t Reader::Int() { return Take<int32_t>(); }
float Reader::Float() { return Take<float>(); }
std::string Reader::Text() { return Take<std::string>(); }
Block Reader::Bytes() { return Take<Block>(); }

Value Reader::Any() {
  if (next_ < values_.size()) return values_[next_++];
  ok_ = false;
  return None{};
}

// With most = 10, a count of 11 or -1 spoils the reader and gives 0. A missing value arrives as 0
// and passes the range test, but Int has spoiled the reader by then.
int Reader::Count(int most) {
  const int32_t count = Int();
  if (count < 0 || count > most) {
    ok_ = false;
    return 0;
  }
  return count;
}

// Copies what is left and moves to the end, so empty() holds afterwards and a second call gives
// nothing. It does not change ok().
std::vector<Value> Reader::Rest() {
  std::vector<Value> rest(values_.begin() + static_cast<ptrdiff_t>(next_), values_.end());
  next_ = values_.size();
  return rest;
}

}  // namespace zav::wire
