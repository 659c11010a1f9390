// Commands that know the way through the application's first screens.
#include <netinet/in.h>

#include "drive/command.h"
#include "drive/first_screens.h"
#include "platform/storage/settings.h"
#include "shell/loading/load_un_load.h"

namespace zav::drive {
namespace {

constexpr float kGarageLimit = 120;  // Seconds.

bool InOpenGarage(Player& player) {
  return player.world().scenes().active().IsNamed(kGarageScene) && !player.world().Find("LoadUI");
}

void GoToGarage(Player& player, Arguments&) {
  const double deadline = player.world().clock().unscaled_time + kGarageLimit;
  for (player.RunFrames(); !InOpenGarage(player); player.Wait(0.25f)) {
    if (player.world().clock().unscaled_time > deadline) throw Failure("the garage was not reached");
    AnswerWhatIsAsked(player);
  }
}

// A port that takes connections and never answers, for as long as the program runs.
void StallServices(Player& player, Arguments&) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  sockaddr* plain = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, plain, length) || listen(listener, 16) || getsockname(listener, plain, &length)) {
    throw Failure("no port could be opened");
  }
  player.world().Use<Settings>().Set("service_address",
                                     fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)));
  // Its requests end on the game's clock; the script need not wait them out on the wall's.
  player.web_patience = Player::kStalledPatience;
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"to-garage", "clicks from the launch to the garage, as an adult who declines all that is optional",
     GoToGarage},
    {"stall-services", "until the next launch, the services take requests and never answer", StallServices},
});

}  // namespace
}  // namespace zav::drive
