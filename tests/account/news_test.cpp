/*
 * Checks the game's news from the text helpers up to the screens. The first tests call the HTML,
 * address, date and feed functions directly, with no world running. The later ones run the game
 * against a local server: NewsTest opens the garage's news page and looks at its cards, then
 * builds a news box by hand for several sets of addresses. Replies arrive between frames, so those
 * tests alternate waiting for HTTP with running a frame before they look at the result.
 */
#include <mutex>

#include "account/news/news_banners.h"
#include "account/news/news_info.h"
#include "account/news/news_text.h"
#include "account/news/rss_reader.h"
#include "platform/assets/image.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "services/service_server.h"
#include "support/menu_test.h"

namespace zav {
namespace {

// The cases fix which markup leaves something behind. A line break tag turns into a space, while a
// non-breaking space entity and a newline between elements vanish, hence "Ridenow". Style, button
// and link elements go together with their contents; other tags lose only the tag. Leading blanks
// are trimmed, but the two spaces before "Dunes" stay because they stand inside the text.
TEST(NewsText, CleansADescriptionIntoPlainWords) {
  const struct {
    const char* html;
    const char* words;
  } cases[] = {
      {"<p>Hello<br />world</p>", "Hello world"},
      {"<style>p { color: red; }</style><div class=\"a\"><span>Ride</span>&nbsp;<b>now</b></div>", "Ridenow"},
      {"<h2>Two stages</h2>\n<p><img src=\"/a.jpg\"/>  Dunes</p>", "Two stages  Dunes"},
      {"<button class=\"x\">Share<i>!</i></button><a href=\"https://x.example/\">link</a>", "link"},
      {"   \n  <p>Spaces go</p>", "Spaces go"},
  };
  for (const auto& [html, words] : cases) EXPECT_EQ(RemoveStyleAndATags(html), words) << html;
  // A description far longer than any post is cut, not stepped through until the stack runs out.
  EXPECT_FALSE(RemoveStyleAndATags("<p>" + std::string(1 << 20, 'a') + "</p>").empty());
}

// The index counts pictures from 0 in document order, and asking past the last one gives nullopt.
// The second tag has blanks around its equals sign and single quotes, so both ways of writing the
// attribute must be understood.
TEST(NewsText, FindsTheEntrysPicturesInOrder) {
  const std::string two = R"(<p><img alt="x" src="/one.jpg"/><img src = 'https://b.example/two.jpg'></p>)";
  EXPECT_EQ(FindImage(two, 0), "/one.jpg");
  EXPECT_EQ(FindImage(two, 1), "https://b.example/two.jpg");
  EXPECT_EQ(FindImage(two, 2), std::nullopt);
  EXPECT_EQ(FindImage("<p>No picture here</p>", 0), std::nullopt);
}

TEST(NewsText, TakesOnlyWebAddressesFromTheWeb) {
  const std::string page = "http://127.0.0.1:8470/news/feed/?alt=rss";
  const struct {
    const char* found;
    std::optional<std::string> used;
  } cases[] = {
      {"https://blog.example/a.jpg", "https://blog.example/a.jpg"},
      {" http://blog.example/a.jpg\n", "http://blog.example/a.jpg"},
      {"/UI/Levels/SnowCross.jpg", "http://127.0.0.1:8470/UI/Levels/SnowCross.jpg"},
      {"//elsewhere.example/a.jpg", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"../../secret", std::nullopt},
      {"https://blog.example/a b", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [found, used] : cases) EXPECT_EQ(WebAddress(found, page), used) << found;
  // A path from the site's root can't be completed when the page itself did not come from the web.
  EXPECT_EQ(WebAddress("/a.jpg", "file:///feed.xml"), std::nullopt);
}

TEST(NewsText, NamesCachedPicturesAndDatesAsTheFeedWrites) {
  EXPECT_EQ(NewsCacheName(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The weekday before the comma and the time after the year are cut off; a date that has neither
  // passes unchanged.
  EXPECT_EQ(NewsDate("Sat, 07 Sep 2002 00:00:01 GMT"), "07 Sep 2002");
  EXPECT_EQ(NewsDate("07 Sep 2002"), "07 Sep 2002");
}

TEST(RssReader, ReadsTheChannelAndEveryEntry) {
  rssreader reader;
  reader.Read(R"(<?xml version="1.0"?>
    <rss version="2.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><channel>
      <title>Blog</title><link>https://blog.example/</link><webMaster>web@blog.example</webMaster>
      <item><title>First</title><dc:creator>Team</dc:creator><pubDate>Tue, 29 Dec 2026 18:00:00 GMT</pubDate>
        <description><![CDATA[<p>Hi <b>there</b></p>]]></description></item>
      <item><title>Second <![CDATA[part]]></title><category>Maps</category></item>
    </channel></rss>)");
  // Elements that the feed leaves out read as empty strings, such as docs here and the second
  // entry's link. Text and CDATA inside one element are joined, which gives "Second part".
  const rssreader::channel& feed = reader.rowNews;
  EXPECT_EQ(feed.title, "Blog");
  EXPECT_EQ(feed.webMaster, "web@blog.example");
  EXPECT_EQ(feed.docs, "");
  ASSERT_EQ(feed.item.size(), 2u);
  EXPECT_EQ(feed.item[0].creator, "Team");
  EXPECT_EQ(feed.item[0].description, "<p>Hi <b>there</b></p>");
  EXPECT_EQ(feed.item[1].title, "Second part");
  EXPECT_EQ(feed.item[1].link, "");

  // The same reader still holds the two entries read above, so an empty list shows that each Read
  // starts afresh. The last input breaks off inside an item, and not even that half entry may
  // remain.
  for (const char* broken : {"not xml at all", "<html><body>Oops</body></html>", "<rss><channel><item>"}) {
    reader.Read(broken);
    EXPECT_TRUE(reader.rowNews.item.empty()) << broken;
  }
}

// Opens the garage's news page and records the log, which is how a test can tell a picture taken
// from the cache from one that was downloaded.
class NewsTest : public MenuTest {
 protected:
  void OpenNews() {
    LoadScene("MotocrossGarage");
    RunSeconds(4);
    Click("News");
    // Waiting before each of the 30 frames lets a request that one frame starts be answered before
    // a later frame, so a feed and the pictures it names can both arrive.
    for (int frame = 0; frame < 30; ++frame) {
      world().Use<Http>().WaitForReplies(1);
      RunFrames(1);
    }
  }
  bool Logged(const std::string& text) {
    // Takes the lock that the listener holds while adding a line, since a line may be logged from
    // another thread. Matching only the start lets a caller leave out the part of a message that
    // varies.
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.starts_with(text); });
  }

  std::mutex mutex_;
  std::vector<std::string> lines_;
  // Declared after the mutex and the list that its callback uses. Members are destroyed in reverse
  // order, so the listener goes first and the callback can't run on members that are already gone.
  LogListener listener_{[this](LogLevel, const std::string& text) {
    const std::scoped_lock lock(mutex_);
    lines_.push_back(text);
  }};
};

TEST_F(NewsTest, CardsShowTheServedEntriesAndKeepTheirPictures) {
  OpenNews();
  const NewsInfo& card = The<NewsInfo>("Card0");
  EXPECT_EQ(card.Label->text, "Winter comes to SnowCross");
  EXPECT_EQ(card.Date_Label->text, "29 Dec 2026");
  EXPECT_THAT(card.Description_Label->text, testing::StartsWith("The pines are loaded"));
  EXPECT_FALSE(card.Loading_UI->active());
  ASSERT_TRUE(card.Preview_image->picture);
  EXPECT_EQ(card.Preview_image->picture->width(), NewsInfo::kPictureWidth);
  EXPECT_EQ(card.Preview_image->picture->height(), NewsInfo::kPictureHeight);
  // An entry without a description still gets its card, with an empty text rather than words left
  // from another card.
  const NewsInfo& title_only = The<NewsInfo>("Card1");
  EXPECT_EQ(title_only.Label->text, "Supermoto night at the circuit");
  EXPECT_EQ(title_only.Description_Label->text, "");
  EXPECT_EQ(ListFolder(data_folder() + "/Cache/News").size(), 2u);
  // Nothing may come from the cache on the first visit. The recorded lines are not cleared by
  // Restart, so this check also proves that the match found below belongs to the second visit.
  EXPECT_FALSE(Logged("Loading from cache: "));

  Click("Read more");
  EXPECT_TRUE(Shows("Leaving the game"));
  // The question names only the site's host, not the whole address of the entry.
  EXPECT_THAT(VisibleTexts(world()), testing::Contains(testing::HasSubstr("website: blog.zav.example Are")));

  Restart();
  OpenNews();
  EXPECT_TRUE(Logged("Loading from cache: " + data_folder() + "/Cache/News/"));
  EXPECT_EQ(The<NewsInfo>("Card0").Preview_image->picture->width(), NewsInfo::kPictureWidth);
}

// Each round serves the box the same two pictures with a different pair of text and link, and
// checks what is shown apart from what would be visited.
TEST_F(NewsTest, TheNewsBoxFillsFromItsAddressesAndFallsBackForALink) {
  const TemporaryFolder served;
  WriteWholeFile(served.path() + "/small.png", EncodePng(Image(4, 2, kWhite)));
  WriteWholeFile(served.path() + "/big.png", EncodePng(Image(8, 4, kWhite)));
  WriteWholeFile(served.path() + "/text.txt", "Fresh news");
  WriteWholeFile(served.path() + "/sorry.txt",
                 "Oh. This is not a fault, just an accident that was not intentional.");
  WriteWholeFile(served.path() + "/long.txt", "https://blog.example/abcdefghijklmnopq");
  WriteWholeFile(served.path() + "/short.txt", "https://blog.example/abc");
  WriteWholeFile(served.path() + "/local.txt", "file:///etc/passwd");
  const ServiceServer server({.folder = served.path()});
  const std::string at = server.address();
  // The long link has 38 characters, so its first 24 and three dots are shown while the visit
  // keeps it whole; the short one has exactly 24 and is shown uncut. The apology page counts as no
  // news, like a missing text. A link that is missing or is not a web address shows nothing and
  // sends the player to the blog's front page.
  const struct {
    const char* text;
    const char* link;
    const char* words;
    const char* shown;
    std::string visited;
  } cases[] = {
      {"/text.txt", "/long.txt", "Fresh news", "https://blog.example/abc...",
       "https://blog.example/abcdefghijklmnopq"},
      {"/sorry.txt", "/short.txt", "", "https://blog.example/abc", "https://blog.example/abc"},
      {"/missing.txt", "/local.txt", "", "", "https://blog.zav.example/"},
      {"/text.txt", "/missing.txt", "Fresh news", "", "https://blog.zav.example/"},
  };
  for (const auto& [text, link, words, shown, visited] : cases) {
    // In the markup {0} is the server's address, {1} the text's path and {2} the link's. "A, B"
    // names two children, filled in order: the first gets the small picture, the second the big
    // one.
    Object& box = Build(fmt::format(R"(
      <Object name="Box">
        <NewsLoad newsimageurl="{0}/small.png" newsimagebigurl="{0}/big.png" newstexturl="{0}{1}" NewsRedirectUrl="{0}{2}"
                  MainMenuNewsBox="A, B" MainMenuNewsDscription="Words" VisitUrlText="Link"/>
        <Object name="A"><Sprite/></Object><Object name="B"><Sprite/></Object>
        <Object name="Words"><Text/></Object><Object name="Link"><Text/></Object>
      </Object>)",
                                    at, text, link));
    // UrlToVisit ends up filled in every case, by the fallback if need be, so it serves as the
    // sign that the box is finished. The limit of 100 frames keeps a box that never finishes from
    // hanging the test.
    for (int frame = 0; frame < 100 && box.Get<NewsLoad>()->UrlToVisit.empty(); ++frame) {
      world().Use<Http>().WaitForReplies(1);
      RunFrames(1);
    }
    const NewsLoad& news = *box.Get<NewsLoad>();
    EXPECT_EQ(news.MainMenuNewsBox[0]->picture->width(), 4) << link;
    EXPECT_EQ(news.MainMenuNewsBox[1]->picture->width(), 8) << link;
    EXPECT_EQ(news.MainMenuNewsDscription[0]->text, words) << text;
    EXPECT_EQ(news.VisitUrlText->text, shown) << link;
    EXPECT_EQ(news.UrlToVisit, visited) << link;
    // The reference news points into the box, so the box is destroyed only after the checks. The
    // next round builds another one under the same name.
    box.Destroy();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace zav
