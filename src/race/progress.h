#pragma once

#include <optional>
#include <string>

// What the race modes keep in the local save store. Every change is saved at once.
namespace zav {

class World;

struct PersonalBest {
  float time = 0;       // In the scaled unit.
  std::string vehicle;  // "{maker} {model}"
};

std::optional<PersonalBest> LoadPersonalBest(World& world, const std::string& map);
void SavePersonalBest(World& world, const std::string& map, const PersonalBest& best);

// The highest rally stage that may be ridden, from 0.
int UnlockedStage(World& world);
void UnlockStage(World& world, int stage);

// Adds to the garage cash, and has the garage show the reward on the next visit.
void PayReward(World& world, float amount);

struct VehicleName {
  std::string manufacturer = "Unknown";
  std::string model = "Unknown";
};

VehicleName SplitVehicleText(std::string_view text);

}  // namespace zav
