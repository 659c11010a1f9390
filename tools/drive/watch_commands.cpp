// Commands that wait, look and listen.
#include "drive/command.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"

namespace zav::drive {
namespace {

using Test = bool (*)(Player&, const std::string&);

// Builds the handler of a wait command from a message pattern and a test. The handler takes the
// subject first and an optional limit after it: "wait-scene Harbour 5" waits for "scene Harbour"
// with a limit of 5, and without the 5 the limit is kDefaultLimit. Both parameters are captured by
// copy because the handler outlives this call.
auto WaitUntil(const char* what, Test holds) {
  return [=](Player& player, Arguments& arguments) {
    const std::string subject = arguments.Take();
    // The pattern is a variable here, so fmt::runtime has to stand in for the compile-time check
    // of format strings. A pattern may hold one {} at most, since the subject is the one value
    // passed.
    player.WaitFor(fmt::format(fmt::runtime(what), subject), arguments.TakeOr(Player::kDefaultLimit),
                   [&] { return holds(player, subject); });
  };
}

// Unlike WaitUntil, runs its test once and at once, and a true result throws Failure. Text that
// needs time to vanish must be waited out first, as with wait-no-text.
auto Refuse(const char* complaint, Test holds) {
  return [=](Player& player, Arguments& arguments) {
    if (holds(player, arguments.Take())) throw Failure(complaint);
  };
}

// Has the signature of Test, as do the one-line functions below, so that it can be handed over as
// a plain function pointer.
bool IsActive(Player& player, const std::string& scene) {
  return player.world().scenes().active().IsNamed(scene);
}
bool Shows(Player& player, const std::string& text) { return player.Shows(text); }
bool Hides(Player& player, const std::string& text) { return !player.Shows(text); }
bool Offers(Player& player, const std::string& widget) { return player.CanClick(widget); }
// Takes the line instead of just looking for it, so two equal waits in a row need two log lines.
// HasLogged asks about the past without taking anything.
bool LogsNext(Player& player, const std::string& text) { return player.TakeLogLine(text); }
bool HasLogged(Player& player, const std::string& text) { return player.EverLogged(text); }

// Not built by WaitUntil, which would read the 5 of "wait-quit 5" as a subject instead of the
// limit.
void WaitQuit(Player& player, Arguments& arguments) {
  player.WaitFor("quit", arguments.TakeOr(Player::kDefaultLimit),
                 [&] { return player.world().Use<Device>().quitting(); });
}

void PrintTexts(Player& player, Arguments&) {
  for (const std::string& text : VisibleTexts(player.world())) fmt::print("{}\n", text);
}

// The order of the Take calls is the order of the arguments, so the file name must be taken before
// the seconds. The file is written after the recording has stopped.
void Listen(Player& player, Arguments& arguments) {
  const std::string file = arguments.Take();
  player.world().Use<Audio>().StartRecording();
  player.Wait(arguments.Take<float>());
  WriteWholeFile(file, player.world().Use<Audio>().StopRecording());
}

// Exists for its initializer, which registers the commands while the program's globals are set up.
// Nothing reads the constant itself, hence maybe_unused.
[[maybe_unused]] const bool kAdded = AddCommands({
    {"load SCENE", "loads a scene directly",
     [](Player& player, Arguments& arguments) { player.Load(arguments.Take()); }},
    {"wait SECONDS", "lets unscaled time pass",
     [](Player& player, Arguments& arguments) { player.Wait(arguments.Take<float>()); }},
    {"wait-scene NAME [SECONDS]", "waits until it is the active scene", WaitUntil("scene {}", IsActive)},
    {"wait-text TEXT [SECONDS]", "waits until a visible text contains it", WaitUntil("text \"{}\"", Shows)},
    {"wait-no-text TEXT [SECONDS]", "waits until none does", WaitUntil("end of the text \"{}\"", Hides)},
    {"wait-widget WIDGET [SECONDS]", "waits until it can be clicked", WaitUntil("widget \"{}\"", Offers)},
    {"wait-log TEXT [SECONDS]", "waits for a log line after the one last waited for",
     WaitUntil("log line \"{}\"", LogsNext)},
    {"wait-quit [SECONDS]", "waits until the game ends itself", WaitQuit},
    {"expect-no-text TEXT", "fails if a visible text contains it", Refuse("it is shown", Shows)},
    {"expect-no-widget WIDGET", "fails if it can be clicked", Refuse("it can be clicked", Offers)},
    {"expect-no-log TEXT", "fails if any log line has contained it", Refuse("it was logged", HasLogged)},
    {"texts", "prints every visible text", PrintTexts},
    {"shot FILE.png", "saves a picture",
     [](Player& player, Arguments& arguments) {
       // With a single Take it does not matter which parameter is evaluated first. Two Takes
       // within one call would have no fixed order.
       WriteWholeFile(arguments.Take(), EncodePng(player.TakePicture()));
     }},
    {"listen FILE.wav SECONDS", "saves the mixed sound", Listen},
});

}  // namespace
}  // namespace zav::drive
