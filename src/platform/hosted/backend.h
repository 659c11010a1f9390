#pragma once

#include <memory>
#include <string>

#include "platform/scene/system.h"

namespace zav {

class RealtimeServices;
class ServiceServer;

// Where the hosted services are: at the setting service_address, or else in this process, on loopback.
class Backend : public System {
 public:
  explicit Backend(World& world);
  ~Backend() override;

  // A path such as "/terms.html" is looked for at the services; a whole address stays as it is.
  std::string Address(const std::string& path_or_address);
  // The same for what a setting holds.
  std::string AddressFrom(std::string_view setting);
  // Whether a request has any chance. The game's own services need no network.
  bool Reachable();
  // "host:port" of the room and chat services: the game's own, on loopback, started on first use.
  std::string RoomServiceAddress();
  std::string ChatServiceAddress();
  // Ends the game's own room and chat services, cutting off whoever is connected; the next use starts them
  // again, on new ports.
  void StopRealtime();

 private:
  std::string Base();
  RealtimeServices& OwnRealtime();

  World& world_;
  std::unique_ptr<ServiceServer> own_;
  std::unique_ptr<RealtimeServices> own_realtime_;
};

}  // namespace zav
