#pragma once

#include "platform/storage/key_value_store.h"

namespace zav {

// Settings, choices and small counters. What is still unsaved is written when the game ends.
class Preferences : public KeyValueStore {
 public:
  explicit Preferences(World& world) : KeyValueStore(world, {.file_name = "preferences"}) {}
};

// Secrets, in a file that only its owner can read.
class SecretStore : public KeyValueStore {
 public:
  explicit SecretStore(World& world) : KeyValueStore(world, {.file_name = "secrets", .owner_only = true}) {}
};

}  // namespace zav
