#pragma once

#include "platform/scene/component.h"

namespace zav {

class ModBrowser;

// The mod browser in a scene of its own, for developers: it opens on the first page.
class ModIO_Scene : public Component {
 public:
  Ref<Object> Page;
  Ref<ModBrowser> Browser;

  void ExitBrowser();

  void OnFirstFrame() override;
};

}  // namespace zav
