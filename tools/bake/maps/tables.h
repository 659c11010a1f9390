#pragma once

#include "bake/maps/site.h"

namespace zav::bake {

inline constexpr float kGateSetBack = 12;  // From the start line back to the starting gate.

// Where the people stand who start a ride and who end it.
Vec2 StarterPlace(const Track& course);
Vec2 GreeterPlace(const Track& course);

// Writes a <Table> of content.
class Table {
 public:
  using Cells = std::vector<std::pair<std::string, std::string>>;

  void Add(const Cells& cells);
  void Write(const Oven& oven, const std::string& path) const;

 private:
  std::string rows_;
};

// What races, riders and the hub need to know of a map (content/recipes/README.md lists them).
void WriteTables(const Site& site, const Oven& oven);

}  // namespace zav::bake
