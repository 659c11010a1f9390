/*
 * Hands out the content folders and version set at build time.
 */
#include "app/locations.h"

namespace zav {

std::vector<std::string> ContentFolders() { return {ZAV_CONTENT_DIR, ZAV_BAKED_DIR}; }
std::string Version() { return ZAV_VERSION; }

}  // namespace zav
