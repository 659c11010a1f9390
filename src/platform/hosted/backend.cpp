/*
 * Finds the address of the hosted services and starts them in this process when no service_address
 * is set. Base starts the web services on first need, and Address puts their address before a
 * path. OwnRealtime starts the room and chat services, which share the web services' database and
 * clock if those run here.
 */
#include "platform/hosted/backend.h"

#include <ctime>

#include "platform/assets/resources.h"
#include "platform/device/device.h"
#include "platform/device/host.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "services/realtime_services.h"
#include "services/service_server.h"

namespace zav {

namespace {

// How far the game's date is from the system's, for the services to keep the game's date.
int64_t ClockOffset(World& world) {
  return world.clock().launch_date ? world.clock().Date() - std::time(nullptr) : 0;
}

}  // namespace

Backend::Backend(World& world) : world_(world) {}
// Defined here, where both service types are complete. own_realtime_ is declared after own_ and so
// destroyed first, while the database it points to still exists.
Backend::~Backend() = default;

std::string Backend::Base() {
  const Settings& settings = world_.Use<Settings>();
  if (const std::string& address = settings.Get("service_address"); !address.empty()) {
    // Trailing slashes go, since paths begin with one.
    return address.substr(0, address.find_last_not_of('/') + 1);
  }
  // Started once: later changes to the settings below, or to the game's date, do not reach a
  // running server.
  if (!own_) {
    const std::string& folder = settings.Get("service_folder");
    own_ = std::make_unique<ServiceServer>(ServiceServer::Options{
        .folder = folder.empty() ? ServedFolder(world_.resources()) : folder,
        .pictures = BakedPictures(world_.resources()),
        .version = world_.Use<Device>().version,
        .data_folder = world_.Use<DataFolder>().PathOf("services"),
        .api_key = settings.Get("production_api_Key"),
        .clock = [offset = ClockOffset(world_)] { return std::time(nullptr) + offset; },
        .mod_game_id = settings.Get("mod_game_id"),
        .mod_api_key = settings.Get("mod_api_key")});
  }
  return own_->address();
}

// They know the accounts of the web stand-in only where that is this game's own.
RealtimeServices& Backend::OwnRealtime() {
  if (!own_realtime_) {
    const Settings& settings = world_.Use<Settings>();
    // Called for its effect: it starts own_ unless service_address is set. Without own_, the
    // realtime services get no database and no clock.
    Base();
    own_realtime_ = std::make_unique<RealtimeServices>(
        RealtimeServices::Options{.room_app_id = settings.Get("room_app_id"),
                                  .chat_app_id = settings.Get("chat_app_id")},
        own_ ? own_->database() : nullptr, own_ ? own_->options().clock : nullptr);
  }
  return *own_realtime_;
}

std::string Backend::RoomServiceAddress() { return OwnRealtime().room_address(); }
std::string Backend::ChatServiceAddress() { return OwnRealtime().chat_address(); }
// Leaves the web services and their database running.
void Backend::StopRealtime() { own_realtime_.reset(); }

std::string Backend::Address(const std::string& path_or_address) {
  // Anything without a leading slash, even an empty text, is returned unchanged and starts
  // nothing.
  return path_or_address.starts_with('/') ? Base() + path_or_address : path_or_address;
}

std::string Backend::AddressFrom(std::string_view setting) {
  return Address(world_.Use<Settings>().Get(setting));
}

bool Backend::Reachable() {
  const Settings& settings = world_.Use<Settings>();
  const std::string& address = settings.Get("service_address");
  const bool on_this_machine =
      address.empty() || address.starts_with("http://127.0.0.1") || address.starts_with("http://localhost");
  // Services on this machine count as reachable without asking the system. Once the setting
  // reachability is filled in, Host decides for them too, so being offline can be played through.
  return (on_this_machine && settings.Get("reachability").empty()) ||
         world_.Use<Host>().Reach() != Reachability::kNone;
}

}  // namespace zav
