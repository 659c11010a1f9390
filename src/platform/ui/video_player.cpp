/*
 * Plays a film by moving a sprite's texture window over a sheet of frames. Play notes the start
 * time, and OnFrame works out the frame from the time passed, so a slow game skips frames instead
 * of lagging behind.
 */
#include "platform/ui/video_player.h"

#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"

namespace zav {

ZAV_COMPONENT(VideoPlayer) {
  ZAV_FIELDS(clip, screen, playing);
  ZAV_ACTIONS(Play, Stop);
}

Asset<Video> Video::Load(Resources& resources, const std::string& path) {
  const auto markup = resources.FindMarkup(path);
  if (!markup) return nullptr;
  Asset<Video> video = MakeAsset<Video>();
  video->sheet = resources.Load<Picture>(*markup, "sheet");
  // At least 1, as OnFrame divides by both counts.
  video->columns = std::max(markup->Get<int>("columns"), 1);
  video->rows = std::max(markup->Get<int>("rows"), 1);
  video->passes = markup->Get("passes", video->passes);
  video->fps = markup->Get("fps", video->fps);
  return video;
}

void VideoPlayer::Play() {
  // Without a clip nothing starts, and OnFrame returns before it would read one.
  playing_ = static_cast<bool>(clip);
  started_at_ = clock().unscaled_time;
  // Shows the first frame at once instead of leaving the old picture up until the next update.
  OnFrame();
}

void VideoPlayer::OnFrame() {
  if (!playing_) return;
  const int on_sheet = clip->columns * clip->rows;
  const int frame = FloorToInt((clock().unscaled_time - started_at_) * clip->fps);
  // A 6 by 4 sheet with one pass at 12 fps ends at frame 24, after two seconds. Stopping leaves
  // the last picture in the sprite.
  if (frame >= on_sheet * clip->passes) return Stop();
  const Vec2 cell(1.0f / clip->columns, 1.0f / clip->rows);
  screen->picture = clip->sheet;
  // Frames run from the top left while v counts from the bottom. On a 6 by 4 sheet, frame 8 is
  // column 2 of row 1, so u is 2/6 and v is 1 - 2 * 0.25 = 0.5.
  screen->uv = {frame % clip->columns * cell.x, 1 - (frame % on_sheet / clip->columns + 1) * cell.y, cell.x,
                cell.y};
}

}  // namespace zav
