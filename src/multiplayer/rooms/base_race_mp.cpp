#include "multiplayer/rooms/base_race_mp.h"

#include "platform/net/room_client.h"
#include "platform/scene/describe.h"
#include "race/host/game_setup.h"
#include "shell/loading/load_un_load.h"

namespace zav {

ZAV_COMPONENT(BaseRaceMP) { ZAV_ACTIONS(LeaveRoom, EnterAsSpectator); }

void BaseRaceMP::LeaveRoom() {
  Use<RoomClient>().Disconnect();
  // The main camera is switched off while a replay or photo mode is up.
  if (const Ref<LoadUnLoad> loader = LoadUnLoad::Main(world())) loader->ForceLoad("cleanup");
}

void BaseRaceMP::EnterAsSpectator() {
  Use<RoomClient>().dispatching = true;
  if (const Ref<GameSetup> setup = GameSetup::Find(world())) setup->StartGame(true);
}

}  // namespace zav
