#pragma once

#include <optional>
#include <string>

namespace zav {

class Object;
class World;

// The paint that a bike's owner tells the copies of it: the names of the pictures on the shared materials of
// the bike, the suit, the helmet and the goggles, and the helmet's number.
namespace BikePaint {

struct Names {
  std::optional<std::string> bike, suit, helmet, goggles;
  int helmet_id = 0;
};

Names OwnersNames(World& world);
// On a copy's own materials, so that no other bike changes. A name that is not a plain file name, or that
// names no picture, leaves the part unpainted.
void PaintBikeAndSuit(Object& bike, const std::string& bike_tx, const std::string& suit_tx);
void PaintHelmet(Object& bike, const std::string& helmet_tx, const std::string& goggles_tx);

}  // namespace BikePaint

}  // namespace zav
