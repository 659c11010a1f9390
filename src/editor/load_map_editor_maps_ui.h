#pragma once

#include "platform/scene/component.h"

namespace zav {

// On the editor-map panel: lists the maps again whenever the panel is shown.
class LoadMapEditorMapsUI : public Component {
 public:
  void OnActivate() override;
};

}  // namespace zav
