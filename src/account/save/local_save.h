#pragma once

#include "platform/scene/world.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/settings.h"

namespace zav {

// The progress that must not be lost: cash, purchases, best laps, rally stages and reward claims. Every
// writer calls Save right after its change.
class LocalSave : public KeyValueStore {
 public:
  explicit LocalSave(World& world)
      : KeyValueStore(world,
                      {.file_name = "user1.save", .secret = world.Use<Settings>().Get("store_secret")}) {}
};

}  // namespace zav
