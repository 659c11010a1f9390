/*
 * Holds typed values in memory and mirrors them to one file with a spare beside it. The
 * constructor and Reload fill the map; setters change it and mark it unsaved, and Save writes the
 * whole map to both files. If the main file fails to decode, Recover takes the values from the
 * spare, or starts empty, and tries to move the damaged file away. While that move has not worked,
 * `stuck_` keeps Save from replacing the file.
 */
#include "platform/storage/key_value_store.h"

#include <fmt/core.h>

#include <cstdio>

#include "platform/assets/resources.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace zav {
namespace {

// Never over an earlier one.
bool SetAside(const std::string& file) {
  int number = 1;
  const auto name = [&] { return fmt::format("{}.damaged-{}", file, number); };
  while (FileExists(name())) ++number;
  return std::rename(file.c_str(), name().c_str()) == 0;
}

}  // namespace

KeyValueStore::KeyValueStore(World& world, Options options)
    : folder_(world.Use<DataFolder>()),
      options_(std::move(options)),
      file_(folder_.PathOf(options_.file_name)) {
  Reload();
}

template <class T>
T KeyValueStore::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const float value = Get(key, fallback);
  return std::isfinite(value) ? value : fallback;
}

std::string KeyValueStore::GetText(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
  const auto [entry, is_new] = values_.try_emplace(std::string(key));
  // try_emplace has just put an int 0 under a new key, so equality alone would miss SetInt("a", 0)
  // on an absent key.
  if (!is_new && entry->second == value) return;
  entry->second = std::move(value);
  unsaved_ = true;
}

void KeyValueStore::Delete(std::string_view key) {
  if (values_.erase(std::string(key))) unsaved_ = true;
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  unsaved_ = true;
}

bool KeyValueStore::Save() {
  // A missing file is written even with no changes, so that a first Save leaves one behind.
  if (!unsaved_ && FileExists(file_)) return true;
  // Tries the move again on each call. A file that is gone by now no longer blocks.
  if (stuck_) stuck_ = FileExists(file_) && !SetAside(file_);
  const std::string bytes = EncodeStore(values_, options_.secret);
  const std::string error = stuck_          ? "a damaged file is in the way"
                            : bytes.empty() ? "it could not be scrambled"
                                            : ReplaceFile(file_, bytes, {.owner_only = options_.owner_only});
  if (!error.empty()) {
    folder_.ReportProblem(fmt::format("Could not save {}: {}.", options_.file_name, error));
    return false;
  }
  unsaved_ = false;
  // The spare has its own check, so losing it costs nothing.
  std::ignore = ReplaceFile(Spare(), bytes, {.owner_only = options_.owner_only, .sync = false});
  return true;
}

std::optional<StoredValues> KeyValueStore::Read(const std::string& file) const {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  return bytes ? DecodeStore(*bytes, options_.secret) : std::nullopt;
}

void KeyValueStore::Reload() {
  // No file means an empty store, with no report and no look at the spare.
  std::optional<StoredValues> values = FileExists(file_) ? Read(file_) : StoredValues();
  unsaved_ = stuck_ = false;
  if (!values) return Recover();
  values_ = std::move(*values);
}

void KeyValueStore::Recover() {
  const std::optional<StoredValues> spare = Read(Spare());
  folder_.ReportProblem(fmt::format("Could not read {}. It has been set aside, and {} in use.",
                                    options_.file_name,
                                    spare ? "the last good copy is" : "the defaults are"));
  values_ = spare.value_or(StoredValues());
  stuck_ = !SetAside(file_);
  // Marks the recovered values as changes, so that Save does not return early while the damaged
  // file still exists. Without a spare, the empty store waits for the next Save.
  unsaved_ = true;
  if (spare) Save();
}

}  // namespace zav
