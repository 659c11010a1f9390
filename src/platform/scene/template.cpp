/*
 * Wraps the Object element of a markup file as an asset, or gives null if there is no such file.
 */
#include "platform/scene/template.h"

namespace zav {

// root_ points inside the file but shares ownership of all of it.
Template::Template(const std::shared_ptr<const Markup>& file)
    : root_(file, file->tag == "Object" ? file.get() : file->Child("Object")) {
  if (!root_) file->Fail("a template needs an <Object>");
}

Asset<Template> Template::Load(Resources& resources, const std::string& path) {
  const std::shared_ptr<const Markup> file = resources.FindMarkup(path);
  return file ? MakeAsset<Template>(file) : nullptr;
}

}  // namespace zav
