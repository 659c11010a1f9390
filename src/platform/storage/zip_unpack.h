#pragma once

#include <string>

namespace zav {

// Unpacks every entry of a zip archive into `folder`, keeping its folders. An entry with an absolute name,
// one that would leave the folder once ".." is resolved, a link, or one onto a file that is already there
// stops it: what was unpacked before stays, and the reason is given. An empty text if all went well.
std::string UnpackZip(const std::string& archive, const std::string& folder);

}  // namespace zav
