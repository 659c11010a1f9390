#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zav {

struct Image;

// What a mod's pictures show: a ride over hills, or the suit or helmet that it is.
enum class ModSubject { kScene, kSuit, kHelmet };

// The pictures of the generated catalogue: each is drawn from its mod and its name, so that the records need
// only their addresses and a picture is made when first asked for.
Image DrawModPicture(int64_t mod_id, const std::string& name, int width, int height,
                     ModSubject subject = ModSubject::kScene);
// The picture that a suit or helmet mod puts on the rider: bold bands in the colours of its pictures.
Image DrawGearTexture(int64_t mod_id, int size);

// The JPEG of a picture named like "logo_640x360" or "image2_1280x720", kept in `folder` once made when
// `kept` (a mod of the catalogue), so that asking about made-up ids cannot fill the disk; nothing for any
// other name.
std::optional<std::string> ModPictureFile(const std::string& folder, int64_t mod_id, const std::string& name,
                                          ModSubject subject, bool kept);

}  // namespace zav
