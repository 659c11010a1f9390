/*
 * Turns a sample and the fall flag into a block of 57 bytes and back. Pack and Unpack walk the
 * same kFields table, so its order is the wire format and both ends need the same one. Position,
 * rotation and velocity are not in the block; the caller fills them in.
 */
#include "multiplayer/binding/bike_record.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace zav::BikeRecord {
namespace {

// The floats of the record, in its order; the fall comes between the last two.
constexpr float ReplayData::*kFields[] = {
    &ReplayData::EngineRPM,
    &ReplayData::EngineAcceleration,
    &ReplayData::NormalizedTime1,
    &ReplayData::NormalizedTime2,
    &ReplayData::NormalizedTime3,
    &ReplayData::SteeringType,
    &ReplayData::LeaningType,
    &ReplayData::idle_layer,
    &ReplayData::RacePos_Steering_X,
    &ReplayData::Physics_Bump_Y,
    &ReplayData::Steering_Lean_Steering,
    &ReplayData::FrontSpringPosition,
    &ReplayData::RearSpringPosition,
    &ReplayData::Engine_KMH,
};

void PutFloat(std::string& out, float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  // Lowest byte first, whatever the machine's own order: 1.0f is 0x3F800000 and goes out as 00 00
  // 80 3F.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(bits >> shift));
}

float FloatAt(const std::string& block, size_t at) {
  uint32_t bits = 0;
  // Through uint8_t first, since char may be signed and a byte such as 0x80 would then fill the
  // higher bits with ones.
  for (int i = 0; i < 4; ++i) bits |= uint32_t{static_cast<uint8_t>(block[at + i])} << (8 * i);
  return std::bit_cast<float>(bits);
}

}  // namespace

std::string Pack(const ReplayData& sample, bool fall) {
  std::string out;
  for (size_t i = 0; i < std::size(kFields); ++i) {
    // Thirteen floats come before it, so the fall is byte 52 and the speed takes bytes 53 to 56.
    if (i == 13) out.push_back(fall ? 1 : 0);
    PutFloat(out, sample.*kFields[i]);
  }
  return out;
}

std::optional<ReplayData> Unpack(const std::string& block, bool& fall) {
  if (block.size() != kSize) return std::nullopt;
  ReplayData sample;
  size_t at = 0;
  for (size_t i = 0; i < std::size(kFields); ++i) {
    if (i == 13) fall = block[at++] != 0;
    sample.*kFields[i] = FloatAt(block, at);
    at += 4;
  }
  const bool sound = std::isfinite(sample.FrontSpringPosition) && std::isfinite(sample.RearSpringPosition) &&
                     std::isfinite(sample.Engine_KMH);
  if (!sound) return std::nullopt;
  return sample;
}

}  // namespace zav::BikeRecord
