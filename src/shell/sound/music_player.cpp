/*
 * Keeps the soundtrack going and the panel that names the track in step with it. OnFirstFrame
 * looks up the panel and starts a random track; OnFrame moves on when the source falls silent or
 * the player skips. ChangeSoundTrack settles i first, and the title, cover and clip all follow
 * from it.
 */
#include "shell/sound/music_player.h"

#include "bike/local_bike.h"
#include "platform/animation/animator.h"
#include "platform/assets/text.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "race/menu/in_game_main_menu.h"

namespace zav {

ZAV_COMPONENT(MusicPlayer) {
  ZAV_FIELDS(SoundTrack, MusicPlayerUI, MusicPlayerUI_Track, MusicPlayerUI_Cover, Music_Title, i, CoverArts);
  ZAV_ACTIONS(ChangeSoundTrack);
}

void MusicPlayer::OnFirstFrame() {
  CheckUIElements();
  ChangeSoundTrack(false);
}

void MusicPlayer::OnFrame() {
  // The music does not depend on the panel, so a scene may lack one; the search is repeated each
  // frame until it turns up.
  if (!MusicPlayerUI) CheckUIElements();
  // A paused ride names the song in its menu, whose pages reach the top of the screen, where the panel is.
  if (banner_) banner_->alpha = InGame_MainMenu::GamePaused ? 0 : 1;
  SoundSource& source = *Get<SoundSource>();
  source.reverb = 0;
  // While the player rides, the key does tricks.
  const bool riding = FindLocalBike(world()) && !InGarage(world());
  const bool skipped = Use<Input>().Pressed(Key::kG) && !Use<Ui>().typing() && !riding;
  if (skipped || !source.playing()) ChangeSoundTrack(true);
}

void MusicPlayer::CheckUIElements() {
  MusicPlayerUI = world().Find("MusicPlayer");
  if (MusicPlayerUI && MusicPlayerUI->parent()) banner_ = MusicPlayerUI->parent()->Get<FadeGroup>();
  if (const Ref<Object> label = world().Find("TrackLabel_MusicPlayer"))
    MusicPlayerUI_Track = label->Get<Text>();
  if (const Ref<Object> cover = world().Find("CoverArt_MusicPlayer"))
    MusicPlayerUI_Cover = cover->Get<Sprite>();
}

void MusicPlayer::ChangeSoundTrack(bool skiptrack) {
  i = skiptrack ? i + 1 : random().Int(0, SoundTrack.Count() - 1);
  // With five tracks, a skip from index 4 gives 5, which wraps to 0.
  if (i >= SoundTrack.Count()) i = 0;
  InGame_MainMenu::MusicTrackName = Music_Title = ToUpper(SoundTrack[i]->name);
  ShowPanel();
  SoundSource& source = *Get<SoundSource>();
  source.clip = SoundTrack[i];
  source.Play();
}

void MusicPlayer::ShowPanel() {
  if (MusicPlayerUI_Track) MusicPlayerUI_Track->text = Music_Title;
  // Covers are matched to tracks by index alone, so CoverArts needs an entry for each track, in
  // the same order.
  if (MusicPlayerUI_Cover) MusicPlayerUI_Cover->picture = CoverArts[i];
  if (!MusicPlayerUI) return;
  // Leaves the panel active whatever its state was, and the animation is asked for anew with each
  // track.
  MusicPlayerUI->SetActive(false);
  MusicPlayerUI->SetActive(true);
  if (const Ref<Animator> animator = MusicPlayerUI->Get<Animator>()) animator->Play("Main");
}

}  // namespace zav
