#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zav {

// What a news card makes of an entry of the blog's feed.

// The entry's HTML as plain words: style and button blocks, the usual tags and line feeds removed.
std::string RemoveStyleAndATags(std::string_view html);
// The address of the `n`th picture of the HTML, counted from 0, as written there.
std::optional<std::string> FindImage(std::string_view html, size_t n);
// Day, month and year of an RSS date such as "Sat, 07 Sep 2002 00:00:01 GMT"; a shorter text as it is.
std::string NewsDate(std::string_view pub_date);
// The name of a picture's file in the cache: the MD5 of its address, in 32 lower-case hex digits.
std::string NewsCacheName(std::string_view address);
// An address found in what the web sent, made whole against the address of the page it came in: an
// http or https address stays, a path on the same site gets that site. Anything else is nothing.
std::optional<std::string> WebAddress(std::string_view found, std::string_view page);

}  // namespace zav
