#include "account/cloud/local_file_handler.h"

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(LocalFileHandler) {}

void LocalFileHandler::SaveToCloud() { LogInfo("The save file was not uploaded: nobody is signed in."); }

}  // namespace zav
