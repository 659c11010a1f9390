#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class FadeGroup;
class Picture;
class Sound;
class Sprite;
class Text;

// Plays the soundtrack from the source beside it, and shows each track's title and cover as it starts.
class MusicPlayer : public Component {
 public:
  List<Asset<Sound>> SoundTrack;
  Ref<Object> MusicPlayerUI;
  Ref<Text> MusicPlayerUI_Track;
  Ref<Sprite> MusicPlayerUI_Cover;
  std::string Music_Title;
  int i = 0;  // The track that is playing.
  List<Asset<Picture>> CoverArts;

  // The next track, or else a random one.
  void ChangeSoundTrack(bool skiptrack);
  void CheckUIElements();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowPanel();

  Ref<FadeGroup> banner_;  // Of the canvas that holds the panel.
};

}  // namespace zav
