#pragma once

#include "platform/scene/component.h"

namespace zav {

class View;

// A component that cameras see while it is active. It costs nothing in a frame that is not drawn. A
// derived type that overrides OnActivate or OnDeactivate must call these.
class Drawable : public Component {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  // Adds what it shows to one camera's view.
  virtual void Collect(View& view) = 0;

 private:
  friend class Stage;
  size_t place_ = 0;  // In the stage's list.
};

}  // namespace zav
