/*
 * On the first frame, starts a routine that downloads from the backend's address for obb_url into
 * a fixed file in the data folder, then shows the outcome on screen.
 */
#include "platform/hosted/backend.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/text.h"

namespace zav {

// Downloads the expansion file.
class OBBMAN : public Component {
 public:
  std::string obb_url;
  Ref<Text> Obbtext;

  void OnFirstFrame() override {
    LogInfo("dataPath : {}", Use<DataFolder>().path());
    Start(Download());
  }

 private:
  Routine Download() {
    const std::string file = Use<DataFolder>().PathOf("main.2.com.Pellam.Zav.obb");
    HttpRequest request;
    request.url = Use<Backend>().Address(obb_url);
    const std::shared_ptr<const HttpDownload> download = Use<Http>().Download(request, file);
    const HttpReply reply = co_await download->finished;
    Report(fmt::format("Downloading obb file... Please wait {}", download->progress));
    // A failed request shows the reply's error in place of the file's path.
    Report(reply.ok() ? "File successfully downloaded and saved to " + file : reply.error);
  }

  // Writes the same line to the log and to Obbtext, which must therefore be set.
  void Report(const std::string& line) {
    LogInfo("{}", line);
    Obbtext->text = line;
  }
};
ZAV_COMPONENT(OBBMAN) { ZAV_FIELDS(obb_url, Obbtext); }

}  // namespace zav
