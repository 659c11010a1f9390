#pragma once

#include "platform/scene/component.h"

namespace zav {

// Mounts a model mod on the garage bike, for the visit. On the garage's camera, beside ModManager.
class OBJimport : public Component {
 public:
  std::string ObjPath;  // Without ".obj"; the material library is the same path with ".mtl".
  Ref<Object> BikeBase;
  Ref<Object> LoadedObj;  // The newest.

  void SetModelMod();
};

}  // namespace zav
