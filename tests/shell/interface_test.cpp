/*
 * Drives notifications, music, translated labels and the rating prompt through real templates, and
 * judges them by visible texts, sprites and component state. Time passes solely through the frames
 * a test runs, so timeouts are checked by running just short of them or past them. Files and
 * settings have to be in place before the widgets that read them are built.
 */
#include "platform/audio/sound_source.h"
#include "platform/render/picture.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/sprite.h"
#include "shell/chain/rating.h"
#include "shell/notifications/notifications.h"
#include "shell/sound/music_player.h"
#include "support/menu_test.h"

namespace zav {
namespace {

using InterfaceTest = MenuTest;

TEST_F(InterfaceTest, NotificationsTakeOnlyPlainTypesAndGoAwayUnlessPermanent) {
  Build("<Use template='Shell/Notifications'/>");
  NotificationsExtended& notes = The<NotificationsExtended>("Notifications");
  // Letter case is ignored, while an empty, unknown or path-like type falls back to the default
  // icon.
  const std::pair<const char*, const char*> icons[] = {{"cloud", "cloud"},
                                                       {"Error", "error"},
                                                       {"", "default"},
                                                       {"unheard_of", "default"},
                                                       {"../Logo", "default"}};
  for (const auto& [type, icon] : icons) {
    notes.NotificationPop("<b>Passing", type);
    EXPECT_EQ(notes.notification_Panel->children().back()->Child(2).Child(0).Get<Sprite>()->picture->name,
              icon);
  }
  EXPECT_TRUE(Shows("<b>Passing"));
  // The permanent notice is the one left after five seconds. Its icon is a copy of the given
  // object, which is why the name below ends in (Clone).
  notes.NotificationPop("Staying", "cloud", nullptr, Build("<Object name='Avatar'/>"), true);
  RunSeconds(5);
  ASSERT_EQ(notes.notification_Panel->ChildCount(), 1);
  EXPECT_EQ(notes.notification_Panel->Child(0).Child(2).Child(0).name(), "Avatar(Clone)");
  Click("CloseButton");
  EXPECT_FALSE(Shows("Staying"));
}

TEST_F(InterfaceTest, TheSoundtrackRunsInOrderEvenWithoutItsPanel) {
  Object& music = Build("<Use template='Shell/Music'><Remove path='MusicCanvas'/></Use>");
  MusicPlayer& player = *music.Get<MusicPlayer>();
  RunFrames(1);
  // The first track is 0 or 1. The key press and the stopped sound advance it by one each, modulo
  // 3: from 0 to 2, or from 1 round to 0.
  const int first = player.i;
  EXPECT_LT(first, 2);
  Press(Key::kG);
  music.Get<SoundSource>()->Stop();
  RunFrames(1);
  EXPECT_EQ(player.i, (first + 2) % 3);
  EXPECT_EQ(player.Music_Title, first == 0 ? "RED DUST" : "HOLESHOT");

  // In a ride the key is for tricks.
  Build("<Object tag='Bike'><PlayerBeh player_type='' Local='true'/></Object>");
  // With a local player's bike in the world the same key must leave the track as it was.
  Press(Key::kG);
  RunFrames(1);
  EXPECT_EQ(player.i, (first + 2) % 3);
}

TEST_F(InterfaceTest, TablesIgnoreCaseAndSkipBadLines) {
  // Covers a padded key in another case, an empty line, a line with too many columns and a
  // repeated key. The bad Quit line leaves that label untranslated, and the later Back wins.
  AddFile("LanguageData/fr-FR.tsv", "PLAY \t Jouer\r\n\r\nQuit\ttwo\ttabs\nBack\tOld\nBack\tRetour");
  // The culture's underscore and encoding suffix must still lead to fr-FR, and the stored EN must
  // not override it.
  world().Use<Settings>().Set("culture", "fr_FR.UTF-8");
  world().Use<Preferences>().SetText("Language", "EN");
  Build(R"(<Use template="Widgets/Canvas">
             <Repeat each="Play, Quit, Back"><Use template="Widgets/Label" text="${item}"/></Repeat></Use>)");
  RunFrames(1);
  EXPECT_THAT(VisibleTexts(world()), testing::ElementsAre("Jouer", "Quit", "Retour"));
}

TEST_F(InterfaceTest, TheRatingPromptComesOnce) {
  Object& prompt =
      Build("<Object><Rating RatingPanel='Panel'/><Object name='Panel' active='false'/></Object>").Child(0);
  RunFrames(1);
  for (bool first_purchase : {true, false}) {
    // The prompt is due between 1.9 and 2.1 seconds after the flag is raised. The second round
    // raises it again and must show nothing.
    Rating::ratingTime = true;
    RunSeconds(1.9f);
    EXPECT_FALSE(prompt.active());
    RunSeconds(0.2f);
    EXPECT_EQ(prompt.active(), first_purchase);
    prompt.SetActive(false);
  }
  // The flag is static and would carry over into later tests in the same process.
  Rating::ratingTime = false;
}

}  // namespace
}  // namespace zav
