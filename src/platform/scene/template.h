#pragma once

#include "platform/assets/resources.h"

namespace zav {

// An object tree written in content, of which World::Instantiate makes copies.
class Template : public Resource {
 public:
  // `file` is an expanded <Object>, or an element that holds one.
  explicit Template(const std::shared_ptr<const Markup>& file);
  static Asset<Template> Load(Resources& resources, const std::string& path);

  // The <Object> at its top.
  const Markup& root() const { return *root_; }

 private:
  std::shared_ptr<const Markup> root_;
};

}  // namespace zav
