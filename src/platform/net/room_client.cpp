#include "platform/net/room_client.h"

#include "platform/scene/template.h"

namespace zav {

void RoomClient::Connect() {
  if (offline_mode && !std::exchange(connected_, true)) waiting_.push_back(&on_connected);
}

void RoomClient::Disconnect() {
  if (std::exchange(in_room_, false)) waiting_.push_back(&on_left_room);
  connected_ = false;
  dispatching = true;
  room_name_.clear();
  properties_.clear();
}

bool RoomClient::CreateRoom(std::string name, Properties properties) {
  if (!connected_ || std::exchange(in_room_, true)) return false;
  room_name_ = std::move(name);
  properties_ = std::move(properties);
  waiting_.push_back(&on_joined_room);
  return true;
}

std::string RoomClient::RoomProperty(const std::string& key) const {
  const auto found = properties_.find(key);
  return found == properties_.end() ? "" : found->second;
}

void RoomClient::CallAll(RemoteCall call) {
  call.sender = local_actor();
  if (in_room_) on_call.Raise(call);
}

Object& RoomClient::Instantiate(const std::string& path, Vec3 position, const Quat& rotation) {
  return world_.Instantiate(*world_.resources().Load<Template>(path),
                            {.position = position, .rotation = rotation});
}

void RoomClient::BeginFrame() {
  while (dispatching && !waiting_.empty()) {
    const Event<>* event = waiting_.front();
    waiting_.erase(waiting_.begin());
    event->Raise();
  }
}

}  // namespace zav
