/*
 * Turns the feed's raw strings into what the news cards need: plain text, picture addresses, short
 * dates, cache file names and whole web addresses. The functions keep no state between calls apart
 * from regular expressions compiled once. HTML is cut to a fixed length before any expression runs
 * over it, so a picture beyond the cut is not found.
 */
#include "account/news/news_text.h"

#include <openssl/evp.h>

#include <fmt/format.h>
#include <array>
#include <regex>

#include "platform/assets/text.h"

namespace zav {
namespace {

// The longest description cleaned. The expressions step through it letter by letter.
constexpr size_t kLongestHtml = 16 << 10;

std::string Removed(std::string text, const std::regex& pattern) {
  return std::regex_replace(text, pattern, "");
}

bool StartsWithScheme(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

std::string RemoveStyleAndATags(std::string_view html) {
  // The order matters: the first two expressions remove whole blocks with their content, and the
  // later ones remove single opening tags. Were the tags removed first, the blocks could no longer
  // be recognised and their content would stay in the text.
  static const std::array<std::regex, 10> kBlocksAndTags = {
      std::regex(R"(<style\b[^<]*(?:(?!<\/style>)<[^<]*)*<\/style>)"),
      std::regex(R"(<button\b[^<]*(?:(?!<\/style>)<[^<]*)*<\/button>)"),
      std::regex(R"(<a\b[^>]*>)"),
      std::regex(R"(<div\b[^>]*>)"),
      std::regex(R"(<span\b[^>]*>)"),
      std::regex(R"(<h1\b[^>]*>)"),
      std::regex(R"(<h2\b[^>]*>)"),
      std::regex(R"(<h3\b[^>]*>)"),
      std::regex(R"(<img\b[^>]*>)"),
      std::regex(R"(<button\b[^>]*>)"),
  };
  std::string text(html.substr(0, kLongestHtml));
  for (const std::regex& pattern : kBlocksAndTags) text = Removed(std::move(text), pattern);
  for (const char* plain : {"\">", "&nbsp;", "</span>", "</p>", "<p>", "<b>", "</b>", "</a>", "<div>",
                            "</div>", "</button>", "<br>"}) {
    text = ReplaceAll(text, plain, "");
  }
  // Becomes a space so that words do not run together: "one<br />two" gives "one two".
  text = ReplaceAll(text, "<br />", " ");
  for (const char* plain : {"<h1>", "</h1>", "<h2>", "</h2>", "<h3>", "</h3>", "\n"}) {
    text = ReplaceAll(text, plain, "");
  }
  // Trims the front only, and text that is all white space gives an empty string.
  const size_t first = text.find_first_not_of(" \t\r\v\f");
  return first == text.npos ? "" : text.substr(first);
}

std::optional<std::string> FindImage(std::string_view html, size_t n) {
  static const std::regex kPicture(R"(<img[^>]+src\s*=\s*['"]([^'"]+)['"])");
  const std::string text(html.substr(0, kLongestHtml));
  size_t index = 0;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kPicture); match != std::sregex_iterator();
       ++match, ++index) {
    // Group 1 is the address between the quotes. With two pictures, an `n` of 1 gives the second
    // and 2 gives nothing.
    if (index == n) return (*match)[1].str();
  }
  return std::nullopt;
}

std::string NewsDate(std::string_view pub_date) {
  // Skips the five characters of "Sat, " and takes the next 11, "07 Sep 2002", which is why 16 are
  // required.
  return std::string(pub_date.size() >= 16 ? pub_date.substr(5, 11) : pub_date);
}

std::string NewsCacheName(std::string_view address) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(address.data(), address.size(), digest.data(), &length, EVP_md5(), nullptr);
  std::string name;
  // Pads each byte to two digits, so 10 becomes "0a" and the name's length stays fixed.
  for (unsigned int i = 0; i < length; ++i) name += fmt::format("{:02x}", digest[i]);
  return name;
}

std::optional<std::string> WebAddress(std::string_view found, std::string_view page) {
  const std::string address(Trim(found));
  // White space around the address was trimmed above, so a trailing line feed is accepted, but one
  // inside is not.
  if (address.find_first_of(" \t\r\n\\") != address.npos || address.empty()) return std::nullopt;
  if (StartsWithScheme(address)) return address;
  if (!address.starts_with('/') || address.starts_with("//") || !StartsWithScheme(page)) return std::nullopt;
  const size_t host_end = page.find('/', page.find("://") + 3);
  return std::string(page.substr(0, host_end)) + address;
}

}  // namespace zav
