/*
 * Cuts the text between an element's tags out of the page itself. The gumbo parse tree serves only
 * to find the positions, so nothing is rewritten.
 */
#include "platform/net/html.h"

#include <gumbo.h>

#include <vector>

#include "platform/assets/text.h"

namespace zav {
namespace {

bool IsNamed(const GumboElement& element, std::string_view name) {
  GumboStringPiece tag = element.original_tag;
  if (tag.length == 0) return false;  // The parser has added it.
  // Reduces the tag's source text to its name, so `<DIV id="a">` is compared as `DIV`.
  gumbo_tag_from_original_text(&tag);
  return EqualsIgnoringCase({tag.data, tag.length}, name);
}

const GumboElement* FindElement(const GumboNode* root, std::string_view name) {
  for (std::vector<const GumboNode*> ahead{root}; !ahead.empty();) {
    const GumboNode* node = ahead.back();
    ahead.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    const GumboElement& element = node->v.element;
    if (IsNamed(element, name)) return &element;
    // Children are pushed last to first, so that the stack yields them in document order and the
    // first match wins.
    for (size_t i = element.children.length; i-- > 0;)
      ahead.push_back(static_cast<GumboNode*>(element.children.data[i]));
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> InnerHtml(std::string_view page, std::string_view element) {
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  GumboOutput* document = gumbo_parse_with_options(&options, page.data(), page.size());
  std::optional<std::string> inner;
  if (const GumboElement* found = FindElement(document->root, element)) {
    // For `<p>Hi</p>` begin is 0 + 3 and end is 5, which leaves "Hi".
    const size_t begin = std::min(found->start_pos.offset + found->original_tag.length, page.size());
    const size_t end = found->end_pos.offset >= begin ? found->end_pos.offset : page.size();
    inner = page.substr(begin, end - begin);
  }
  gumbo_destroy_output(&options, document);
  return inner;
}

}  // namespace zav
