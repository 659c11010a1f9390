/*
 * Turns a textual reference into an object. Resolve picks the search by how the text begins: an
 * exact walk for a dot path, a walk from one root for a leading slash, or else a search that
 * widens from the start through its ancestors to the whole scene. Follow walks the exact steps in
 * each case, and ResolveReference turns a null result into an exception.
 */
#include "platform/scene/references.h"

#include "platform/assets/text.h"
#include "platform/scene/scenes.h"

namespace zav {
namespace {

using Objects = std::vector<Object*>;

Object* Follow(Object* from, std::span<const std::string_view> steps) {
  for (std::string_view step : steps) {
    if (from && step != ".") from = step == ".." ? from->parent().get() : from->FindChild(step).get();
  }
  return from;
}

// Breadth-first, so that the shallowest match wins. `searched` and all below it are passed over.
Object* FindBelow(const Objects& top, const Object* searched, std::span<const std::string_view> steps) {
  Objects queue = top;
  for (size_t i = 0; i < queue.size(); ++i) {
    Object* object = queue[i];
    if (object->name() == steps.front()) {
      if (Object* found = Follow(object, steps.subspan(1))) return found;
    }
    if (object != searched) queue.insert(queue.end(), object->children().begin(), object->children().end());
  }
  return nullptr;
}

Object* Resolve(Object& from, std::string_view reference) {
  const std::vector<std::string_view> all_steps = Split(reference, '/');
  const std::span steps(all_steps);
  if (steps.front() == "." || steps.front() == "..") return Follow(&from, steps);
  if (reference.starts_with('/')) {
    const Objects& roots = from.scene().roots();
    // "/Root/Child" splits into "", "Root" and "Child", so the root's name is at index 1 and the
    // walk goes on from index 2.
    const auto root = std::ranges::find(roots, steps[1], &Object::name);
    return root == roots.end() ? nullptr : Follow(*root, steps.subspan(2));
  }
  const Object* searched = nullptr;
  // The scope just finished becomes `searched`, so the next one up skips its subtree. From Hand in
  // Arm, the order is below Hand, Hand itself, the rest below Arm, then Arm.
  for (Object* scope = &from; scope; searched = std::exchange(scope, scope->parent().get())) {
    if (Object* found = FindBelow(scope->children(), searched, steps)) return found;
    if (scope->name() != steps.front()) continue;
    if (Object* found = Follow(scope, steps.subspan(1))) return found;
  }
  return FindBelow(from.scene().roots(), searched, steps);
}

}  // namespace

Object& ResolveReference(Object& from, std::string_view reference) {
  Object* found = Resolve(from, reference);
  if (!found) throw std::invalid_argument(fmt::format("there is no object \"{}\"", reference));
  return *found;
}

}  // namespace zav
