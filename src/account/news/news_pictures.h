#pragma once

#include <optional>
#include <string>

#include "platform/assets/image.h"
#include "platform/scene/event.h"

namespace zav {

class Http;
class Sprite;
class World;

// The address of the blog's feed of news about the game.
std::string BlogFeedAddress(World& world);

// Shows pixels in a picture slot, whole.
void ShowInSlot(Sprite& slot, Image image);
// A picture from the web; nothing, with the reason logged, if it did not come or is not one. Only http and
// https addresses are asked for.
Pending<std::optional<Image>> FetchPicture(Component& asker, const std::string& address);

}  // namespace zav
