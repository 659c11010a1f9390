#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/locations.h"
#include "platform/assets/resources.h"
#include "services/service_server.h"

int main(int argc, char** argv) {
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
  CLI11_PARSE(command_line, argc, argv);

  // Blocked before the server's threads start, so that they all leave these to the wait below.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);
  try {
    zav::Resources content(zav::ContentFolders());
    if (options.folder.empty()) options.folder = zav::ServedFolder(content);
    options.pictures = zav::BakedPictures(content);
    const zav::ServiceServer server(options);
    std::cout << "Serving " << options.folder << " at " << server.address() << std::endl;
    int signal = 0;
    sigwait(&endings, &signal);
  } catch (const std::exception& error) {
    std::cerr << "zav-services: " << error.what() << '\n';
    return 1;
  }
}
