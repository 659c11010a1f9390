#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/parse.h"

namespace zav {

// A fault in a content file. Its text begins with the file and line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Location {
  std::shared_ptr<const std::string> file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view reason) const;
};

struct Attribute {
  std::string name;
  std::string value;
  Location where;
};

// One element of a content file. Those that Resources hands out have their templates, repeats, styles
// and parameters already worked in (content/README.md describes the format).
struct Markup {
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Markup> children;
  std::string text;  // What stands between the tags, trimmed.
  Location where;

  const Attribute* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  void Set(Attribute attribute);
  const Markup* Child(std::string_view child_tag) const;
  std::vector<const Markup*> Children(std::string_view child_tag) const;

  // An attribute that must be there, and one that may. Both throw ContentError if it does not parse.
  template <class T = std::string>
  T Get(std::string_view name) const {
    if (!Has(name)) FailMissing(name);
    return Get(name, T{});
  }
  template <class T>
  T Get(std::string_view name, T fallback) const {
    if (const Attribute* attribute = Find(name)) {
      try {
        Parse(attribute->value, fallback);
      } catch (const std::invalid_argument& error) {
        attribute->where.Fail(attribute->name + ": " + error.what());
      }
    }
    return fallback;
  }
  std::string Get(std::string_view name, const char* fallback) const {
    return Get(name, std::string(fallback));
  }

  // Throws ContentError for any attribute that is not among these blank-separated names.
  void AllowOnly(std::string_view names) const;
  [[noreturn]] void Fail(std::string_view reason) const { where.Fail(reason); }
  [[noreturn]] void FailMissing(std::string_view name) const;
};

// Reads XML as it stands. `file` is the name to use in errors.
Markup ParseMarkup(std::string_view xml, std::string file);

}  // namespace zav
