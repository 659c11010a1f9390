/*
 * Averages the device's picture rate, weighting each frame by how long it took, and gives out a
 * new figure once at least half a second has gathered.
 */
#include "platform/device/frame_rate_counter.h"

#include "platform/device/device.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(FrameRateCounter) { ZAV_FIELDS(fps); }

void FrameRateCounter::OnCreate() { fps_ = RoundToInt(Use<Device>().drawn_fps); }

void FrameRateCounter::OnFrame() {
  // Rate times duration is a number of pictures: 60 a second for 0.1 seconds adds 6.
  pictures_ += Use<Device>().drawn_fps * clock().unscaled_delta;
  seconds_ += clock().unscaled_delta;
  if (seconds_ < 0.5f) return;
  fps_ = RoundToInt(pictures_ / seconds_);
  pictures_ = seconds_ = 0;
}

}  // namespace zav
