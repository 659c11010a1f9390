/*
 * Turns the HTML of the terms into text with the few tags a text widget is given here. Style
 * attributes go first, then white space that holds a source line break, then tags are swapped by
 * table, and last the blank lines this leaves are thinned out. The order matters: the table
 * matches whole tags without attributes, and the line breaks it adds must come after the source's
 * own are gone.
 */
#include "shell/startup/terms_text.h"

#include "platform/assets/text.h"

namespace zav {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
// Each row is applied to the whole text in turn. No row produces a tag that a later row looks for,
// so keep that true when adding one. A tag with attributes matches no row and stays in the text.
constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {{"<div>", ""},
                                                                           {"</div>", ""},
                                                                           {"<br>", "\n"},
                                                                           {"<h1>", "\n <size=33><b>"},
                                                                           {"</h1>", "</b></size> \n "},
                                                                           {"<h2>", "\n  <size=25><b>"},
                                                                           {"</h2>", "</b></size> \n "},
                                                                           {"<h3>", "\n  <size=17><b>"},
                                                                           {"</h3>", "</b></size> \n "},
                                                                           {"<li>", "\n - "},
                                                                           {"</li>", "\n"},
                                                                           {"<ul>", "\n"},
                                                                           {"</ul>", "\n"},
                                                                           {"<ol>", "\n"},
                                                                           {"</ol>", "\n"},
                                                                           {"<p>", "\n"},
                                                                           {"</p>", "\n"},
                                                                           {"<em>", "<i>"},
                                                                           {"</em>", "</i>"},
                                                                           {"<strong>", "<b>"},
                                                                           {"</strong>", "</b>"},
                                                                           {"<ofuse>", ""},
                                                                           {"</ofuse>", ""},
                                                                           {"<privacy>", ""},
                                                                           {"</privacy>", ""}};

// Cuts from the space before the attribute through its closing quote, so a p tag with
// style="color:red" becomes a bare p tag that the table can match.
std::string WithoutStyles(std::string_view html) {
  constexpr std::string_view kOpening = " style=\"";
  std::string result;
  for (size_t start; (start = html.find(kOpening)) != html.npos;) {
    const size_t end = html.find('"', start + kOpening.size());
    // Without a closing quote there is no telling where the style ends, so the rest is kept as it
    // is.
    if (end == html.npos) break;
    result += html.substr(0, start);
    html.remove_prefix(end + 1);
  }
  return result.append(html);
}

// Puts what `replace` gives in place of each run of white space.
template <class Replace>
std::string ReplaceWhiteSpace(std::string_view text, Replace replace) {
  std::string result;
  while (!text.empty()) {
    // Both searches give npos when nothing is found; capping at the size makes the last piece end
    // with the text.
    const size_t start = std::min(text.find_first_of(kWhiteSpace), text.size());
    const size_t end = std::min(text.find_first_not_of(kWhiteSpace, start), text.size());
    // Text that ends without white space gives an empty run here, so `replace` must accept an
    // empty string.
    result.append(text.substr(0, start)).append(replace(std::string(text.substr(start, end - start))));
    text.remove_prefix(end);
  }
  return result;
}

}  // namespace

std::string TermsForDisplay(std::string_view html) {
  // A run with a line break in it vanishes, leaving line breaks to the table; plain spaces between
  // words stay.
  std::string text = ReplaceWhiteSpace(
      WithoutStyles(html), [](const std::string& run) { return run.find('\n') == run.npos ? run : ""; });
  for (const auto& [from, to] : kReplacements) text = ReplaceAll(text, from, to);
  // At most one empty line in a row.
  return ReplaceWhiteSpace(text, [](const std::string& run) {
    // With one line break or none, both searches agree and the run is kept. A closing h1 followed
    // by an opening p gives " \n \n": the breaks are at 1 and 3, so it becomes " \n\n".
    const size_t first = run.find('\n');
    return first == run.rfind('\n') ? run : run.substr(0, first) + "\n\n";
  });
}

}  // namespace zav
