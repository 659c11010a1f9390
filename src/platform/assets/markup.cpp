/*
 * Turns XML text into a tree of Markup elements that remember their file and line, and answers
 * lookups on that tree. XmlReader notes where the lines end, lets pugixml parse its own copy of
 * the text in place, then copies names and values out, so the tree outlives the reader. Faults go
 * through Location::Fail, which puts the place in front of the reason.
 */
#include "platform/assets/markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/assets/text.h"

namespace zav {
namespace {

class XmlReader {
 public:
  XmlReader(std::string_view xml, std::string file)
      : buffer_(xml), file_(std::make_shared<const std::string>(std::move(file))) {
    // Noted from the untouched input, since parsing in place rewrites the buffer.
    for (size_t at = 0; (at = xml.find('\n', at)) != xml.npos; ++at) line_ends_.push_back(at);
  }

  // Parsing in place leaves every name inside the buffer, so that its address tells its line.
  Markup Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
    // A document without any element also counts as a failed parse, so Convert starts from a real
    // node whose name lies in the buffer.
    if (!result) Locate(buffer_.data() + result.offset).Fail(result.description());
    return Convert(document.document_element());
  }

 private:
  Location Locate(const char* at) const {
    const auto line = std::ranges::lower_bound(line_ends_, static_cast<size_t>(at - buffer_.data()));
    return {file_, static_cast<int>(line - line_ends_.begin()) + 1};
  }

  Markup Convert(pugi::xml_node node) const {
    Markup element{
        .tag = node.name(), .text = std::string(Trim(node.text().get())), .where = Locate(node.name())};
    for (pugi::xml_attribute attribute : node.attributes()) {
      const Location where = Locate(attribute.name());
      // pugixml accepts a repeated attribute, so it is caught here, and the error points at the
      // second one.
      if (element.Has(attribute.name())) where.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
  }

  std::string buffer_;
  std::shared_ptr<const std::string> file_;
  std::vector<size_t> line_ends_;
};

}  // namespace

void Location::Fail(std::string_view reason) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, reason));
}

const Attribute* Markup::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  // The pointer leads into the vector, so adding an attribute later may leave it dangling.
  return found == attributes.end() ? nullptr : &*found;
}

// A replaced attribute keeps its position in the list but takes the new value and location.
void Markup::Set(Attribute attribute) {
  const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back(std::move(attribute));
  } else {
    *found = std::move(attribute);
  }
}

const Markup* Markup::Child(std::string_view child_tag) const {
  const auto found = std::ranges::find(children, child_tag, &Markup::tag);
  return found == children.end() ? nullptr : &*found;
}

std::vector<const Markup*> Markup::Children(std::string_view child_tag) const {
  std::vector<const Markup*> found;
  for (const Markup& child : children) {
    if (child.tag == child_tag) found.push_back(&child);
  }
  return found;
}

void Markup::AllowOnly(std::string_view names) const {
  const auto allowed = Words(names);
  for (const Attribute& attribute : attributes) {
    if (std::ranges::find(allowed, attribute.name) != allowed.end()) continue;
    attribute.where.Fail(fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
  }
}

void Markup::FailMissing(std::string_view name) const { Fail(fmt::format("<{}> needs \"{}\"", tag, name)); }

Markup ParseMarkup(std::string_view xml, std::string file) { return XmlReader(xml, std::move(file)).Read(); }

}  // namespace zav
