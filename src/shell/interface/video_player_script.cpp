/*
 * Starts or stops the chosen film and lets the state of the player, read every frame, decide
 * whether the picture is shown.
 */
#include "shell/interface/video_player_script.h"

#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/video_player.h"

namespace zav {

ZAV_COMPONENT(VideoPlayerScript) {
  ZAV_FIELDS(Canvas_Video, Videos, playvideo, VideoValue);
  ZAV_ACTIONS(PlayVideo);
}

void VideoPlayerScript::PlayVideo(bool play) {
  VideoPlayer& player = *Get<VideoPlayer>();
  // A number outside the list clears the clip.
  player.clip = Videos.Has(VideoValue) ? Videos[VideoValue] : nullptr;
  player.screen = Canvas_Video;
  play ? player.Play() : player.Stop();
  // Brings the picture in line at once instead of at the next frame.
  OnFrame();
}

void VideoPlayerScript::OnFrame() { Canvas_Video->object().SetActive(Get<VideoPlayer>()->playing()); }

}  // namespace zav
