#pragma once

#include <string>

namespace zav {

class ExampleGame_LoadSave {
 public:
  // The editor level that the play scenes open, relative to the data folder.
  static inline std::string LEVEL_FILE_NAME;
};

}  // namespace zav
