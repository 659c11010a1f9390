#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zav {

class Sprite;
class Text;

// Two banners whose pictures are named by small text files on the web.
class NewsUI : public Component {
 public:
  Ref<Sprite> UI_Featured;
  Ref<Sprite> UI_News;
  std::string featured_src;  // Whole addresses, or paths at the services.
  std::string news_src;

  void OnFirstFrame() override;

 private:
  Routine FillBanner(std::string source, Ref<Sprite> slot);
};

// The news box: a picture, a bigger one, a line of news and a link, each from its own address.
class NewsLoad : public Component {
 public:
  static constexpr size_t kShownLinkLength = 24;

  std::string newsimageurl;  // Whole addresses, or paths at the services.
  std::string newsimagebigurl;
  std::string newstexturl;
  std::string NewsRedirectUrl;
  std::vector<Ref<Sprite>> MainMenuNewsBox;
  std::vector<Ref<Text>> MainMenuNewsDscription;
  Ref<Text> VisitUrlText;
  std::string UrlToVisit;

  void OnFirstFrame() override;
  void OpenLink();

 private:
  Routine Fill();
};

}  // namespace zav
