#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The room and chat services' packets: a kind byte, then typed little-endian values. docs/rooms_wire.md
// describes the bytes.
namespace zav::wire {

inline constexpr int32_t kProtocolVersion = 1;
inline constexpr size_t kLongestText = 512;      // Bytes of UTF-8.
inline constexpr size_t kLongestBlock = 4096;    // Bytes.
inline constexpr size_t kMostValues = 512;       // In one packet.
inline constexpr size_t kLongestPacket = 16384;  // Bytes; a longer one is not read.

struct None {
  bool operator==(const None&) const = default;
};
struct Block {  // Bytes that are not text.
  std::string bytes;
  bool operator==(const Block&) const = default;
};
using Value = std::variant<None, int32_t, float, std::string, Block>;

struct Packet {
  uint8_t kind = 0;
  std::vector<Value> values;
};

std::string Encode(const Packet& packet);
// Nothing for bytes that break the format or its limits.
std::optional<Packet> Decode(std::string_view bytes);

// Reads a packet's values from the left. Every Take fails softly: a missing or mistyped value marks the
// reader spoiled and gives a blank, so that a handler reads all it needs and then asks `ok()` once.
class Reader {
 public:
  explicit Reader(const Packet& packet) : values_(packet.values) {}

  int32_t Int();
  float Float();
  std::string Text();
  Block Bytes();
  Value Any();
  // A count that must lie in [0, most].
  int Count(int most);
  bool empty() const { return next_ == values_.size(); }
  bool ok() const { return ok_; }
  // For a value that has the right type but not a sound meaning.
  void Spoil() { ok_ = false; }
  // The values still unread.
  std::vector<Value> Rest();

 private:
  template <class T>
  T Take();

  const std::vector<Value>& values_;
  size_t next_ = 0;
  bool ok_ = true;
};

}  // namespace zav::wire
