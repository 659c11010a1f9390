/*
 * Plays the game in frames of fixed length and builds waits, clicks, pictures and log searches on
 * them. Frames go through RunFrame, which loads the first scene if nothing was loaded, runs the
 * pilot, waits for network replies and then moves the world on. RunFrames adds the check for
 * failed callbacks. Posted input needs a later frame to take effect, so the order of posts and
 * frames matters.
 */
#include "drive/player.h"

#include <thread>

#include "platform/assets/text.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/net/room_client.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"

namespace zav::drive {
namespace {

// Real seconds; a room service that takes longer counts as stalled.
constexpr float kRoomPatience = Player::kStalledPatience;
constexpr int kMostScrollNotches = 400;

auto Containing(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

// The listener is declared before the game, so it already hears what the game logs while it is
// being built, and it outlives the game.
Player::Player(const Game::Options& options, int frames_a_second)
    : listener_([this](LogLevel, const std::string& text) {
        const std::scoped_lock lock(log_mutex_);
        log_.push_back(text);
      }),
      game_(options),
      frame_length_(1.0f / frames_a_second) {
  world().Use<Device>().drawn_fps = static_cast<float>(frames_a_second);
}

void Player::Load(const std::string& scene) {
  // Set before the wait below, because that wait runs frames, and RunFrame would otherwise call
  // Load again without end.
  started_ = true;
  const auto load = world().scenes().Load(scene);
  WaitFor("scene " + scene, kDefaultLimit, [&] { return load->finished.done(); });
  if (!load->finished.value()) throw Failure("the scene did not load");
  RunFrames();
}

void Player::RunFrame(const std::function<void()>& draw) {
  if (!started_) Load(kFirstScene);
  if (world().Use<Device>().quitting()) throw Failure("the game has quit");
  if (pilot) pilot();
  // Real time is spent here, before the game's clock moves, so a slow reply does not use up game
  // time.
  if (Http* http = world().Existing<Http>()) http->WaitForReplies(web_patience);
  if (RoomClient* room = world().Existing<RoomClient>()) room->WaitForReplies(kRoomPatience);
  world().RunFrame(frame_length_, draw);
  if (realtime) KeepToWallClock();
}

void Player::KeepToWallClock() {
  const auto now = std::chrono::steady_clock::now();
  const auto length = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<float>(frame_length_));
  // A frame that ran late does not make the next ones hurry.
  next_frame_due_ = std::max(next_frame_due_ + length, now);
  std::this_thread::sleep_until(next_frame_due_);
}

void Player::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    RunFrame({});
    if (!world().failures().empty()) throw Failure(world().failures().front());
  }
}

void Player::Wait(float seconds) {
  // At 50 frames a second, 0.4 s makes 20 frames. Even a wait of zero runs one.
  RunFrames(std::max(1, RoundToInt(seconds / std::min(frame_length_, Clock::kLongestFrame))));
}

void Player::WaitFor(const std::string& what, float limit, const std::function<bool()>& holds) {
  // The condition is tested before the limit, so one that already holds runs no frame, and one
  // that comes true in the last frame still counts.
  for (const double end = world().clock().unscaled_time + limit; !holds(); RunFrames()) {
    if (world().clock().unscaled_time >= end) throw Failure(fmt::format("no {} within {} s", what, limit));
  }
}

Image Player::TakePicture() {
  Image picture;
  RunFrame([&] { picture = world().Use<Renderer>().Capture(); });
  return picture;
}

bool Player::Shows(std::string_view text) {
  return std::ranges::any_of(VisibleTexts(world()), Containing(text));
}

bool Player::CanClick(std::string_view widget) {
  const Clickable status = FindClickPoint(world(), widget).status;
  return status == Clickable::kYes || status == Clickable::kScrolledAway;
}

Vec2 Player::Reach(const std::string& widget) {
  if (!started_) RunFrames();
  ClickPoint target = FindClickPoint(world(), widget);
  for (int notch = 0; target.status == Clickable::kScrolledAway && notch < kMostScrollNotches; ++notch) {
    input().Post(MouseMoveEvent{target.point});
    input().Post(WheelEvent{target.wheel});
    Wait(0.4f);
    // Each notch moves the content, so the point and the direction of the wheel are worked out
    // anew.
    target = FindClickPoint(world(), widget);
  }
  if (target.status != Clickable::kYes)
    throw Failure(fmt::format("cannot press \"{}\": {}", widget, target.reason));
  return target.point;
}

void Player::Click(const std::string& widget) {
  input().Post(MouseMoveEvent{Reach(widget)});
  // The pointer moves, a frame runs, the button goes down, a frame runs, and the button comes up.
  // Without the frames between them the events would all fall into one.
  for (const bool down : {true, false}) {
    RunFrames();
    input().Post(MouseButtonEvent{MouseButton::kLeft, down});
  }
  RunFrames();
  // The click may have made the game quit, and RunFrame throws after that.
  if (!world().Use<Device>().quitting()) RunFrames();
}

void Player::Post(InputEvent event) {
  input().Post(std::move(event));
  RunFrames();
}

void Player::PostPad(InputEvent event) {
  if (!std::exchange(pad_plugged, true)) input().Post(PadPlugEvent{0, true});
  input().Post(std::move(event));
}

bool Player::TakeLogLine(std::string_view text) {
  const std::scoped_lock lock(log_mutex_);
  const auto found = std::find_if(log_.begin() + log_read_, log_.end(), Containing(text));
  if (found == log_.end()) return false;
  // Taking a line also passes those before it: with A, B, C logged, taking B leaves only C to be
  // found. A miss moves nothing.
  log_read_ = found - log_.begin() + 1;
  return true;
}

bool Player::EverLogged(std::string_view text) {
  const std::scoped_lock lock(log_mutex_);
  return std::ranges::any_of(log_, Containing(text));
}

}  // namespace zav::drive
