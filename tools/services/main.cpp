/*
 * Reads the command line, then either runs one operator command on the data folder and exits, or
 * serves the web, room and chat services until SIGINT or SIGTERM arrives. Subcommands do no work
 * while the line is parsed: they store a function in a shared variable, which is called once the
 * date is settled. The serving path gathers its options from the command line, the content and the
 * environment before it starts the web server, whose database and clock the realtime services then
 * share.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "app/locations.h"
#include "mods/mod_settings.h"
#include "operator/operator.h"
#include "operator_desk.h"
#include "platform/assets/markup.h"
#include "platform/assets/resources.h"
#include "services/account/api.h"
#include "services/database.h"
#include "services/realtime_services.h"
#include "services/service_server.h"

namespace {

// The game's own setting, so that both expect the same key: ZAV_PRODUCTION_API_KEY, or else the content's.
std::string ApiKey(zav::Resources& content) {
  // A variable that is set but empty still wins over the content, because the test is for null.
  if (const char* variable = std::getenv("ZAV_PRODUCTION_API_KEY")) return variable;
  if (const auto defaults = content.FindMarkup("Settings")) {
    // The first setting of that name wins, and the comparison is exact, with the capital K.
    for (const zav::Markup& setting : defaults->children)
      if (setting.Get("name", "") == "production_api_Key") return setting.Get("value", "");
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  // The folder is left unset here because its default depends on the content, which is opened
  // further down, after parsing.
  zav::ServiceServer::Options options{.version = zav::Version(), .port = 8470, .data_folder = "zav-services"};
  CLI::App command_line(
      "Zav's services, for players who share them. Point the setting service_address at it.");
  command_line.add_option("--folder", options.folder, "What to serve; the game's own by default")
      ->check(CLI::ExistingDirectory);
  command_line.add_option("--data", options.data_folder, "Where the accounts, scores and saves are kept")
      ->capture_default_str();
  command_line.add_option("--host", options.host, "The address to listen on; 0.0.0.0 for all")
      ->capture_default_str();
  command_line.add_option("--port", options.port, "0 for any that is free")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  zav::RealtimeServices::Options realtime{.room_app_id = "zav-rooms", .chat_app_id = "zav-chat"};
  command_line.add_option("--room-app", realtime.room_app_id, "The app id that the room service takes")
      ->capture_default_str();
  command_line.add_option("--chat-app", realtime.chat_app_id, "The app id that the chat service takes")
      ->capture_default_str();
  std::string date;
  command_line.add_option("--date", date,
                          "The date to keep, such as 2026-06-01T12:00:00Z; the system's by default");
  // Set once the command line is read.
  auto offset = std::make_shared<int64_t>(0);
  // The commands below get copies of this clock before --date is known. They share the offset
  // through the pointer; a captured number would stay 0 in each copy.
  options.clock = [offset] { return std::time(nullptr) + *offset; };
  // Stays empty unless a subcommand is given, and that is how the code below tells an operator's
  // run from serving.
  zav::OperatorCommand chosen;
  zav::AddStandingCommand(command_line, chosen, options.clock);
  zav::AddRevokeCommand(command_line, chosen);
  zav::AddGrantCommand(command_line, chosen, options.clock);
  zav::AddMessageCommand(command_line, chosen, options.clock);
  zav::AddReportsCommand(command_line, chosen);
  zav::AddModCommands(command_line, chosen);
  zav::AddFeaturedCommands(command_line, chosen);
  zav::AddMapCommands(command_line, chosen);
  zav::AddRequestsCommand(command_line, chosen);
  // Returns from main by itself on --help or a bad argument, so nothing below runs then.
  CLI11_PARSE(command_line, argc, argv);
  // The offset moves the clock without stopping it: if 5000 is wanted while the system reads 2000,
  // the offset is 3000, and ten seconds later the clock gives 5010.
  if (!date.empty()) {
    const std::optional<int64_t> wanted = zav::ReadIsoDate(date);
    if (!wanted) {
      std::cerr << "zav-services: --date is written as 2026-06-01T12:00:00Z\n";
      return 1;
    }
    *offset = *wanted - std::time(nullptr);
  }
  // Runs before the signals are blocked, so Ctrl-C still ends an operator command in the usual
  // way.
  if (chosen) return chosen(options.data_folder);

  // Blocked before the server's threads start, so that they all leave these to the wait below.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // New threads inherit this mask, and sigwait needs its signals blocked in the calling thread
  // too.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  try {
    zav::Resources content(zav::ContentFolders());
    if (options.folder.empty()) options.folder = zav::ServedFolder(content);
    options.pictures = zav::BakedPictures(content);
    zav::ReadModSettings(content, options);
    options.api_key = ApiKey(content);
    // The options must be complete by now. The server is also declared before the realtime
    // services because they use its database, and locals are destroyed in reverse order, so they
    // go first.
    zav::ServiceServer server(options);
    std::cout << "Serving " << options.folder << " at " << server.address() << std::endl;
    // The room and chat services take the two ports after the web's, or any free ones beside a free one.
    realtime.host = options.host;
    // Port 8470 gives 8471 for rooms and 8472 for chat, while 0 is passed on as 0.
    realtime.room_port = options.port == 0 ? 0 : options.port + 1;
    realtime.chat_port = options.port == 0 ? 0 : options.port + 2;
    const zav::RealtimeServices rooms(realtime, server.database(), server.options().clock);
    std::cout << "Web at " << server.address() << "\nRooms at " << rooms.room_address() << "\nChat at "
              << rooms.chat_address() << std::endl;
    int signal = 0;
    // Holds the main thread until one of the two signals comes. Leaving the block then destroys
    // the services, and main returns 0.
    sigwait(&endings, &signal);
  } catch (const std::exception& error) {
    std::cerr << "zav-services: " << error.what() << '\n';
    return 1;
  }
}
