#pragma once

#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/math/vector.h"

namespace zav {

// The course of one property of one object. Every kind of value is held in a Vec4; a rotation as a
// quaternion.
struct Track {
  struct Key {
    float time = 0;  // Share of the clip's length.
    Vec4 value;
    Vec4 slope;  // Only for a smooth track.
  };

  std::string target;    // The name of an object below the animator, or "." for its own.
  std::string property;  // "position", "rotation", "scale", "active" or "Component.field".
  std::vector<Key> keys;
  bool smooth = false;
  Location where;

  Vec4 Sample(float time) const;
};

// Tracks that play together (content/README.md has the format).
class Clip : public Resource {
 public:
  static Asset<Clip> Load(Resources& resources, const std::string& path);
  static Asset<Clip> FromMarkup(const Markup& element);

  float length = 1;  // Seconds.
  bool loop = false;
  std::vector<Track> tracks;
};

}  // namespace zav
