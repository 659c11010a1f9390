#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace zav {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;  // http or https; certificates are checked.
  HttpFields headers;
  HttpFields form;  // Posted URL-encoded, if there is any.
  // A file part turns the form into a multipart one; it goes after the first `place` fields.
  struct FilePart {
    std::string name, file_name, content_type, bytes;
    size_t place = 0;
  };
  std::optional<FilePart> file;
  float timeout = 15;  // Seconds for the whole request; for a download, seconds without progress.
  // A "file://" address of this machine, and no other kind; addresses from outside never set it.
  bool local_file = false;
};

struct HttpReply {
  int status = 0;     // 0 if there was no answer.
  std::string error;  // Empty if it succeeded.
  std::string body;
  HttpFields headers;

  bool ok() const { return error.empty(); }
  // Ignores case; empty if there is none.
  std::string Header(std::string_view name) const;
};

struct HttpDownload {
  float progress = 0;  // 0..1; stays 0 until the size is known.
  size_t bytes = 0;
  Pending<HttpReply> finished;
};

// Requests run in the background and complete on the main thread, at the start of a frame.
class Http : public System {
 public:
  explicit Http(World& world);
  ~Http() override;

  Pending<HttpReply> Send(const HttpRequest& request);
  // Reads a file of this machine as a request does, in the background: "file://" and the absolute path.
  Pending<HttpReply> ReadLocalFile(const std::string& path);
  // The file appears only once it is whole. A download that nobody holds any more is given up.
  std::shared_ptr<const HttpDownload> Download(const HttpRequest& request, const std::string& file);
  // Holds up the calling thread until the answer is there or the request's timeout has passed.
  HttpReply SendAndWait(const HttpRequest& request);

  // Blocks until each running request has its answer or is this old. A run on a fixed clock calls it
  // between frames, so that it does not outpace the servers.
  void WaitForReplies(float real_seconds);

  void BeginFrame() override;

 private:
  class Transfer;

  Transfer& Begin(const HttpRequest& request, const std::string& file);
  void Pump(int wait_ms);

  World& world_;
  void* multi_;  // The library's handle.
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// Percent-encodes a query value.
std::string EscapeUrl(std::string_view text);

}  // namespace zav
