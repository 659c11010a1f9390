#pragma once

#include <functional>
#include <string>

namespace zav {

class ModStore;

// Runs `work` on the mod service's store in the data folder; a failure is told on the error stream.
int WithModStore(const std::string& data_folder, const std::function<int(ModStore&)>& work);

}  // namespace zav
