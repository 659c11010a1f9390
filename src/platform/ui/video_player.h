#pragma once

#include "platform/assets/resources.h"
#include "platform/scene/component.h"

namespace zav {

class Picture;
class Sprite;

// A film as a sheet of frames, read like a page: <Video sheet="UI/Film" columns="6" rows="4" fps="12"/>.
class Video : public Resource {
 public:
  static Asset<Video> Load(Resources& resources, const std::string& path);

  Asset<Picture> sheet;
  int columns = 1;
  int rows = 1;
  int passes = 1;  // Times that it runs through the sheet.
  float fps = 12;
};

// Shows a film in a sprite, in real time.
class VideoPlayer : public Component {
 public:
  Asset<Video> clip;
  Ref<Sprite> screen;

  void Play();
  void Stop() { playing_ = false; }
  bool playing() const { return playing_; }

  void OnFrame() override;

 private:
  bool playing_ = false;
  double started_at_ = 0;
};

}  // namespace zav
