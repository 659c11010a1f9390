#pragma once

#include "platform/scene/component.h"

namespace zav {

// Keeps the cloud copy of the save file. The copy belongs to an account, and no player can sign in to one
// yet.
class LocalFileHandler : public Component {
 public:
  void SaveToCloud();
};

}  // namespace zav
