#pragma once

#include "platform/assets/resources.h"
#include "platform/assets/wave.h"

namespace zav {

// A recording: the file "path.wav", or samples made at run time.
class Sound : public Resource {
 public:
  static Asset<Sound> Load(Resources& resources, const std::string& path);
  explicit Sound(Wave wave) : wave_(std::move(wave)) {}

  const Wave& wave() const { return wave_; }
  // Seconds.
  float length() const { return wave_.seconds(); }

 private:
  Wave wave_;
};

}  // namespace zav
