#pragma once

#include <cstdint>

namespace zav {

// All times are in seconds. The game sets `scale` and `step`; the world keeps the rest.
struct Clock {
  static constexpr float kLongestFrame = 1.0f / 30;

  float scale = 1;     // 0 stops physics steps and scaled waits, but not frames.
  float step = 0.01f;  // Length of a physics step.

  float delta = 0;           // Scaled length of this frame.
  float unscaled_delta = 0;  // Real length of this frame.
  double time = 0;           // Scaled time since launch; inside a physics step, that of the step.
  double unscaled_time = 0;  // Real time since launch.
  int64_t frame = 0;
  bool drawn = true;  // A picture will be made of this frame.
  bool in_step = false;
  float step_blend = 0;     // How far this frame lies between the last physics step and the next, 0..1.
  int64_t launch_date = 0;  // Seconds since 1970, UTC.

  // Length of what is running now: the physics step or the frame.
  float dt() const { return in_step ? step : delta; }
  // Seconds since 1970, UTC.
  int64_t Date() const { return launch_date + static_cast<int64_t>(unscaled_time); }
};

}  // namespace zav
