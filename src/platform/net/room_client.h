#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/event.h"

namespace zav {

struct RemoteCall {
  std::string name;
  std::vector<std::variant<int, std::string>> arguments;
  int sender = 0;  // Filled in by the client.
};

// The client of the room service. It works in its offline mode, where a room holds this player alone;
// with that off there is no service to reach, and connecting never completes.
class RoomClient : public System {
 public:
  using Properties = std::map<std::string, std::string>;

  explicit RoomClient(World& world) : world_(world) {}

  bool offline_mode = false;
  bool automatic_scene_sync = true;
  bool dispatching = true;  // While it is off, the events below are held back, in order.

  void Connect();
  void Disconnect();
  bool connected() const { return connected_; }
  // False if it is not connected, or is in a room already.
  bool CreateRoom(std::string name, Properties properties);
  bool in_room() const { return in_room_; }
  const std::string& room_name() const { return room_name_; }
  std::string RoomProperty(const std::string& key) const;
  // -1 outside a room.
  int local_actor() const { return in_room_ ? 1 : -1; }

  // To everyone in the room. The sender's own copy is delivered at once.
  void CallAll(RemoteCall call);
  // An object that every client of the room has, made from the template at this path.
  Object& Instantiate(const std::string& path, Vec3 position, const Quat& rotation);
  void Destroy(Object& object) { object.Destroy(); }
  // Whether this client moves the object; with nobody else in the room it always does.
  bool Owns(const Object&) const { return true; }

  Event<> on_connected, on_joined_room, on_left_room;
  Event<const RemoteCall&> on_call;

  void BeginFrame() override;

 private:
  World& world_;
  bool connected_ = false;
  bool in_room_ = false;
  std::string room_name_;
  Properties properties_;
  std::vector<const Event<>*> waiting_;
};

}  // namespace zav
