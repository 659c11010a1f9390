#pragma once

#include <string>
#include <string_view>

namespace zav {

// The preference that holds the accepted terms, as HTML.
inline constexpr const char* kAcceptedTermsKey = "termsofuse";
inline constexpr const char* kNoTermsText = "\n \n Error No Terms Found";

// Turns the HTML of the terms into the markup of a text widget.
std::string TermsForDisplay(std::string_view html);

}  // namespace zav
