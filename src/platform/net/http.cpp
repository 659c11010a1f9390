/*
 * Runs HTTP requests and local file reads on one curl multi handle. Each request is a Transfer
 * around an easy handle, and it advances only while Pump runs: BeginFrame pumps without waiting,
 * while SendAndWait and WaitForReplies pump in a loop. A Transfer ends once, through End, whether
 * curl reports a result, a deadline passes or it is destroyed. Pump itself completes no
 * `finished`; BeginFrame does that, so a reply that arrives during a blocking wait stays in
 * transfers_ until the next frame.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>

#include "platform/assets/text.h"
#include "platform/storage/files.h"

namespace zav {
namespace {

// 64 MiB, for bodies kept in memory; a download to a file is not held to it.
constexpr size_t kLargestBody = 64 << 20;

double RealTime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A path as the address of a file: every byte but the unreserved ones and the slashes is escaped, so that a
// name with a blank, a "#" or a "%" in it is read rather than refused as a malformed address.
std::string FileAddress(std::string_view path) {
  std::string address = "file://";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      address += static_cast<char>(c);
    } else {
      address += fmt::format("%{:02X}", c);
    }
  }
  return address;
}

}  // namespace

// Curl keeps this object's address for both callbacks, so a Transfer must not move while its
// request runs.
class Http::Transfer {
 public:
  Transfer(void* multi, const HttpRequest& request, std::string file, const Clock& clock)
      : multi_(multi),
        clock_(clock),
        timeout_(request.timeout),
        file_(std::move(file)),
        local_file_(request.local_file) {
    Configure(request);
    ExtendDeadline();
    if (!file_.empty()) {
      MakeFolders(file_.substr(0, file_.rfind('/')));
      // The "e" opens the file close-on-exec, so that child processes do not inherit it.
      partial_ = std::fopen(Partial().c_str(), "wbe");
    }
    curl_multi_add_handle(multi_, easy_);
    // Ends only after the handle was added, because End removes it again. The error then reaches
    // the caller by the same way as any other.
    if (!file_.empty() && !partial_) End("Cannot write " + file_);
  }

  ~Transfer() {
    // Does nothing if the transfer is already over. Otherwise it takes the handle off the multi
    // handle, which has to happen before the cleanup below, and removes a partial file.
    End("Cancelled");
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
    curl_mime_free(mime_);
  }

  // Either clock may end it: the game's can run ahead of the real one, and stands still in a blocking
  // request.
  void CheckDeadline() {
    if (RealTime() > real_deadline_ || clock_.unscaled_time > game_deadline_) End("Request timeout");
  }

  void End(std::string error) {
    // The first call decides the outcome; a later deadline or the destructor's "Cancelled" cannot
    // replace it.
    if (std::exchange(over, true)) return;
    curl_multi_remove_handle(multi_, easy_);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    // A local file has no status.
    const bool answered = local_file_ || status / 100 == 2;
    // Curl's own error or a timeout comes before the status. Without one, 204 succeeds and 404
    // becomes "HTTP 404".
    reply.error = error.empty() && !answered ? fmt::format("HTTP {}", status) : std::move(error);
    // Comes before the progress is set, since a failed write or rename still turns success into an
    // error.
    if (partial_) FinishFile();
    if (reply.ok()) download->progress = 1;
  }

  bool Owns(const CURL* easy) const { return easy == easy_; }
  // A use count of 1 means that only this object still holds the download. Requests without a file
  // are exempt, because their callers never receive the shared pointer.
  bool Abandoned() const { return !file_.empty() && download.use_count() == 1; }

  const double started_at = RealTime();
  const std::shared_ptr<HttpDownload> download = std::make_shared<HttpDownload>();
  HttpReply reply;
  bool over = false;

 private:
  void Configure(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, request.local_file ? "file" : "http,https");
    // Redirects may lead only to http and https, so a server's reply cannot point the request at a
    // local file.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 8L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    for (const auto& [name, value] : request.headers) {
      // Cut at the first line break, so that a value such as "a\r\nX: 1" sends "a" and adds no
      // header of its own.
      const std::string line = name + ": " + value;
      headers_ = curl_slist_append(headers_, line.substr(0, line.find_first_of("\r\n")).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (request.file) return ConfigureMultipart(request);
    std::string form;
    for (const auto& [name, value] : request.form) {
      form += fmt::format("{}{}={}", form.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    // Curl has to copy the fields, because `form` is gone when this method returns.
    if (!form.empty()) curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, form.c_str());
  }

  void ConfigureMultipart(const HttpRequest& request) {
    mime_ = curl_mime_init(easy_);
    const auto add = [this](const std::string& name, const std::string& bytes) {
      curl_mimepart* part = curl_mime_addpart(mime_);
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, bytes.data(), bytes.size());
      return part;
    };
    const HttpRequest::FilePart& file = *request.file;
    // Runs one step past the last field so that the file can also come last. With two fields, a
    // place of 0 puts it first, and a place of 5 is lowered to 2 and puts it after both.
    for (size_t i = 0; i <= request.form.size(); ++i) {
      if (i == std::min(file.place, request.form.size())) {
        curl_mimepart* part = add(file.name, file.bytes);
        curl_mime_filename(part, file.file_name.c_str());
        curl_mime_type(part, file.content_type.c_str());
      }
      if (i < request.form.size()) add(request.form[i].first, request.form[i].second);
    }
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
  }

  // Called once at the start, and by OnBody for each piece of a file download. So the timeout
  // limits a plain request as a whole, but a download only between pieces.
  void ExtendDeadline() {
    real_deadline_ = RealTime() + timeout_;
    game_deadline_ = clock_.unscaled_time + timeout_;
  }

  static size_t OnBody(char* data, size_t, size_t size, Transfer* self) {
    curl_off_t total = 0;
    curl_easy_getinfo(self->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    self->download->bytes += size;
    // Curl gives -1 for an unknown size, and the progress then stays at 0.
    if (total > 0) self->download->progress = Clamp01(static_cast<float>(self->download->bytes) / total);
    // Returning another count than `size` makes curl abort the transfer with a write error. That
    // is how too large a body ends here, and a short fwrite below.
    if (!self->partial_) return self->reply.body.append(data, size).size() <= kLargestBody ? size : 0;
    self->ExtendDeadline();
    return std::fwrite(data, 1, size, self->partial_);
  }

  static size_t OnHeader(char* data, size_t, size_t size, Transfer* self) {
    const std::string_view line(data, size);
    const size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
      self->reply.headers.clear();  // Those of a redirect.
    } else if (colon != line.npos) {
      self->reply.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return size;
  }

  void FinishFile() {
    // The data is forced to disk before the rename, so that the final name does not stand for
    // contents a crash could still lose.
    const bool written = std::fflush(partial_) == 0 && fsync(fileno(partial_)) == 0;
    std::fclose(std::exchange(partial_, nullptr));
    if (reply.ok() && (!written || std::rename(Partial().c_str(), file_.c_str()) != 0)) {
      reply.error = "Cannot write " + file_;
    }
    // Covers a failed request as well as a failed write or rename.
    if (!reply.ok()) RemovePath(Partial());
  }

  std::string Partial() const { return file_ + ".partial"; }

  void* multi_;
  const Clock& clock_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  curl_mime* mime_ = nullptr;
  float timeout_;
  double real_deadline_ = 0;
  double game_deadline_ = 0;
  std::string file_;
  bool local_file_ = false;
  std::FILE* partial_ = nullptr;
};

std::string HttpReply::Header(std::string_view name) const {
  const auto found =
      std::ranges::find_if(headers, [&](const auto& field) { return EqualsIgnoringCase(field.first, name); });
  return found == headers.end() ? "" : found->second;
}

Http::Http(World& world) : world_(world) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

Http::~Http() {
  // The transfers take their handles off multi_ as they end, so they go before it is cleaned up.
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

Http::Transfer& Http::Begin(const HttpRequest& request, const std::string& file) {
  // The reference outlasts growth of the vector, which holds pointers, but not the transfer's
  // removal.
  return *transfers_.emplace_back(std::make_unique<Transfer>(multi_, request, file, world_.clock()));
}

Pending<HttpReply> Http::Send(const HttpRequest& request) { return Begin(request, "").download->finished; }

Pending<HttpReply> Http::ReadLocalFile(const std::string& path) {
  return Send({.url = FileAddress(path), .local_file = true});
}

std::shared_ptr<const HttpDownload> Http::Download(const HttpRequest& request, const std::string& file) {
  return Begin(request, file).download;
}

HttpReply Http::SendAndWait(const HttpRequest& request) {
  Transfer& transfer = Begin(request, "");
  while (!transfer.over) Pump(10);
  // The reply is taken out before the transfer is destroyed. As the transfer leaves the list here,
  // BeginFrame never sees it and its `finished` is not completed.
  HttpReply reply = std::move(transfer.reply);
  std::erase_if(transfers_, [&](const auto& running) { return running.get() == &transfer; });
  return reply;
}

void Http::WaitForReplies(float real_seconds) {
  const auto awaited = [&](const auto& transfer) {
    // The age counts from the start of the request: with real_seconds at 2, one begun 1.5 seconds
    // ago holds this up for about another half second.
    return !transfer->over && RealTime() < transfer->started_at + real_seconds;
  };
  while (std::ranges::any_of(transfers_, awaited)) Pump(10);
}

void Http::Pump(int wait_ms) {
  int count = 0;
  if (wait_ms > 0) curl_multi_poll(multi_, nullptr, 0, wait_ms, nullptr);
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    // Copied first, because End removes the handle and curl's message is not valid after that.
    const CURLcode result = message->data.result;
    const auto owner = std::ranges::find_if(
        transfers_, [&](const auto& transfer) { return transfer->Owns(message->easy_handle); });
    (*owner)->End(result == CURLE_OK ? "" : curl_easy_strerror(result));
  }
  // Checked after the results are read, so an answer that came in during this pump wins over a
  // deadline that has just passed.
  for (const auto& transfer : transfers_) transfer->CheckDeadline();
}

void Http::BeginFrame() {
  // Destroying a transfer cancels it and removes its partial file.
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->Abandoned(); });
  if (transfers_.empty()) return;
  Pump(0);
  // Handlers may send more.
  const auto over =
      std::ranges::stable_partition(transfers_, [](const auto& transfer) { return !transfer->over; });
  // Finished transfers are moved out of transfers_ before any handler runs, because a handler that
  // calls Send grows that vector. The stable partition completes them in the order in which they
  // were begun.
  const std::vector finished(std::make_move_iterator(over.begin()), std::make_move_iterator(over.end()));
  transfers_.erase(over.begin(), over.end());
  for (const auto& transfer : finished) transfer->download->finished.Complete(std::move(transfer->reply));
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // The test for c < 128 keeps the locale from passing other bytes as letters. Unlike in
    // FileAddress, a slash is escaped too: "a b/c" becomes "a%20b%2Fc".
    const bool plain =
        (c < 128 && std::isalnum(c)) || std::string_view("-._~").find(c) != std::string_view::npos;
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

}  // namespace zav
