#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class Sprite;
class Video;

// Beside a video player: shows its picture only while a film runs.
class VideoPlayerScript : public Component {
 public:
  static inline bool playvideo = false;  // Whether a new overlay plays by itself,
  static inline int VideoValue = 0;      // and which film.

  Ref<Sprite> Canvas_Video;
  List<Asset<Video>> Videos;

  void PlayVideo(bool play);

  void OnFirstFrame() override { PlayVideo(playvideo); }
  void OnFrame() override;
};

}  // namespace zav
