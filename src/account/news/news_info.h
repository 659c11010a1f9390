#pragma once

#include <string>

#include "account/news/rss_reader.h"
#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class Picture;
class RedirectWindow;
class Sprite;
class Text;

// A news card: one entry of the blog's feed, with its first picture and a way to read the rest.
class NewsInfo : public Component {
 public:
  static constexpr int kPictureWidth = 800;
  static constexpr int kPictureHeight = 450;

  int News_ID = 0;  // 0 is the newest.
  bool ShowOnlyTitle = false;
  bool UseBuildInBrowser = false;
  Ref<Text> Label;
  Ref<Text> Date_Label;
  Ref<Text> Description_Label;
  Ref<Sprite> Preview_image;
  Asset<Picture> NoImage;
  Ref<Object> ReadMoreButton;
  Ref<RedirectWindow> Redirector;
  Ref<Object> Loading_UI;
  std::string newsurl;
  std::string cache_dir;
  rssreader rdr;

  void OnCreate() override;
  void OnFirstFrame() override;

  void CheckForCacheDir();
  void UpdateNews(int id);
  void OpenNews();
  void UseBuildBrowserUrl(const std::string& url);

 private:
  void FindImage(const std::string& html, int n);
  Routine LoadPicture(std::string address);
  void HideLoading();

  std::string feed_address_;
};

}  // namespace zav
