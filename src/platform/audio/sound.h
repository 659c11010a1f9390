#pragma once

#include "platform/assets/resources.h"
#include "platform/assets/wave.h"

namespace zav {

// A recording: the file "path.wav", or samples made at run time.
class Sound : public Resource {
 public:
  static Asset<Sound> Load(Resources& resources, const std::string& path);
  explicit Sound(Wave wave) : length_(wave.seconds()), wave_(std::move(wave)) {}
  Sound(std::string file, float length) : file_(std::move(file)), length_(length) {}

  // A file's samples are read at each call, so that a soundtrack costs nothing until it is heard.
  Wave wave() const;
  // Seconds.
  float length() const { return length_; }

 private:
  std::string file_;
  float length_;
  Wave wave_;  // If there is no file.
};

}  // namespace zav
