#pragma once

#include "platform/scene/system.h"
#include "platform/storage/store_format.h"

namespace zav {

class DataFolder;

// Ints, floats and texts by key, in one file of the data folder. A spare copy is kept beside it: a file
// that fails its check is set aside, and the spare is used.
class KeyValueStore : public System {
 public:
  struct Options {
    std::string file_name;
    std::string secret;  // Scrambles the file unless it is empty.
    bool owner_only = false;
  };

  KeyValueStore(World& world, Options options);

  // A key that is missing, or holds another type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = "") const;
  bool Has(std::string_view key) const { return values_.contains(key); }
  const StoredValues& values() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Delete(std::string_view key);
  void DeleteAll();

  // False, with the old file kept and the problem reported, if it could not be written.
  bool Save();
  // Forgets what was not saved, and reads the file again.
  void Reload();
  const std::string& file() const { return file_; }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, StoredValue value);
  std::optional<StoredValues> Read(const std::string& file) const;
  void Recover();
  std::string Spare() const { return file_ + ".spare"; }

  DataFolder& folder_;
  const Options options_;
  const std::string file_;
  StoredValues values_;
  bool unsaved_ = false;
  bool stuck_ = false;  // A damaged file is still in the way.
};

}  // namespace zav
