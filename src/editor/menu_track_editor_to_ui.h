#pragma once

#include "platform/scene/component.h"

namespace zav {

class Picture;

// The garage's menu of editor maps, on its camera. There is no editor, so it lists none.
class Menu_TrackEditorToUI : public Component {
 public:
  List<Asset<Picture>> Previews;

  // With `dlc`, `track` is a whole path; otherwise the name of one of the player's own maps.
  void PlayTrack(const std::string& track, bool dlc, const std::string& type);
  // Whether the tile editor's next scene rides its track without the editing interface.
  void TrackEditorMode(bool state);
};

}  // namespace zav
