#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace zav {

// Who is visited in each step, frame and late frame: only the components that use that callback.
class CallbackLists {
 public:
  // The component joins the lists once it has had its first frame.
  void Enlist(Component& component);
  void RunFirstFrames();
  // Gives any newcomers their first frame beforehand.
  void Run(Callback callback);

 private:
  std::vector<Ref<Component>> newcomers_;
  std::array<std::vector<Ref<Component>>, 3> lists_;  // By Callback; each sorted by the types' order.
};

void SortByOrder(std::vector<Ref<Component>>& components);

}  // namespace zav
