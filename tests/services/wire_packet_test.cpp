#include "services/wire/packet.h"

#include <gtest/gtest.h>

namespace zav::wire {
namespace {

TEST(WirePacket, ComesBackAsItWentAndRefusesBrokenBytes) {
  const Packet packet{9,
                      {None{}, int32_t{-5}, 1.5f, std::string("Motocross_3"), Block{std::string("\0\1", 2)}}};
  const std::string bytes = Encode(packet);
  EXPECT_EQ(bytes.substr(0, 7), std::string("\x09\x00\x01\xfb\xff\xff\xff", 7));  // Little-endian.
  const std::optional<Packet> back = Decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kind, 9);
  EXPECT_EQ(back->values, packet.values);

  const std::string broken[] = {
      "",                                                             // no kind
      std::string("\x01\x07", 2),                                     // an unknown type
      std::string("\x01\x01\x02", 3),                                 // a cut int32
      std::string("\x01\x03\x05\x00", 4) + "ab",                      // a text shorter than it says
      std::string("\x01\x03\xff\xff", 4) + std::string(0xffff, 'a'),  // beyond the longest text
      std::string(kLongestPacket + 1, '\0'),
  };
  for (const std::string& bytes : broken) EXPECT_FALSE(Decode(bytes)) << bytes.size();
}

TEST(WirePacket, AReaderMarksAMissingOrMistypedValue) {
  const Packet packet{1, {int32_t{3}, std::string("a")}};
  Reader in(packet);
  EXPECT_EQ(in.Int(), 3);
  EXPECT_EQ(in.Float(), 0.f);
  EXPECT_FALSE(in.ok());
  const Packet negative{1, {int32_t{-1}}};  // A reader reads the packet in place.
  Reader counted(negative);
  counted.Count(5);
  EXPECT_FALSE(counted.ok());
}

}  // namespace
}  // namespace zav::wire
