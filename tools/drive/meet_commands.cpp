// Commands by which the scripts of two players keep in step, and the network between them.
#include <filesystem>

#include "drive/command.h"
#include "platform/assets/resources.h"
#include "platform/hosted/backend.h"
#include "platform/net/room_client.h"
#include "platform/storage/settings.h"

namespace zav::drive {
namespace {

namespace fs = std::filesystem;

constexpr float kSignalPatience = 60;  // Real seconds.

// A signal is a file of its name. Names are plain, so that no script writes outside the folder.
fs::path SignalFile(Player& player, const std::string& name) {
  if (player.meet_folder.empty()) throw Failure("signals need --meet DIR");
  const bool plain = !name.empty() && name.size() <= 64 && std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
  if (!plain) throw Failure("a signal's name is letters, digits, - and _");
  fs::create_directories(player.meet_folder);
  return fs::path(player.meet_folder) / name;
}

// A signal may carry what this script noted, which the other one's wait notes under the signal's name.
void Signal(Player& player, Arguments& arguments) {
  const fs::path file = SignalFile(player, arguments.Take());
  std::string carried;
  if (!arguments.empty()) {
    const std::string name = arguments.Take();
    const auto found = notes.find(name);
    if (found == notes.end()) throw Failure("nothing is noted as " + name);
    carried = found->second;
  }
  const fs::path part = file.string() + ".part";
  WriteWholeFile(part.string(), carried);
  fs::rename(part, file);
}

// The game runs on while it waits, on its own clock; the limit is in real seconds.
void WaitSignal(Player& player, Arguments& arguments) {
  const fs::path file = SignalFile(player, arguments.Take());
  const float limit = arguments.TakeOr(kSignalPatience);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(limit);
  while (!fs::exists(file)) {
    if (std::chrono::steady_clock::now() > end)
      throw Failure(fmt::format("no signal {} within {} s", file.filename().string(), limit));
    player.RunFrames();
  }
  if (const std::optional<std::string> carried = ReadWholeFile(file.string()); carried && !carried->empty())
    notes[file.filename().string()] = *carried;
}

void NetLag(Player& player, Arguments& arguments) {
  const int lag = arguments.Take<int>();
  if (lag < 0 || lag > 60'000) throw Failure("a lag is 0 to 60000 ms");
  player.world().Use<RoomClient>().added_lag_ms = lag;
}

// Two players of run_pair share its zav-services, which it kills when a script signals so, as a crash would:
// the games hear nothing until their links give up.
void StopRoomServices(Player& player, Arguments&) {
  if (player.world().Use<Settings>().Get("room_service_address").empty())
    return player.world().Use<Backend>().StopRealtime();
  if (player.meet_folder.empty())
    throw Failure("only the game's own services, or run_pair's, can be stopped");
  Arguments signal({"signal", "stop-services"}), stopped({"wait-signal", "services-stopped", "10"});
  Signal(player, signal);
  WaitSignal(player, stopped);
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"signal NAME [NOTE]", "tells the other script of --meet that NAME has happened, with what NOTE holds",
     Signal},
    {"wait-signal NAME [SECONDS]",
     "runs the game until the other script signals NAME, failing after SECONDS (60) of real time; what the "
     "signal carries is noted as NAME",
     WaitSignal},
    {"net-lag MS", "adds MS to the room client's round trip: all that arrives from the room service waits",
     NetLag},
    {"stop-room-services",
     "ends the game's own room and chat services, which start again when next asked for; under run_pair, "
     "kills "
     "the zav-services of both players for good",
     StopRoomServices},
});

}  // namespace
}  // namespace zav::drive
