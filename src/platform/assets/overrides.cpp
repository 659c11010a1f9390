/*
 * Works the content of a use element into the expanded roots of a template, editing the trees in
 * place. ApplyUse first moves plain content to where the Slot stands, then gives the rest to
 * ApplyChanges, which edits the first root. ApplyChanges calls itself for an Override on the
 * element that Locate finds, and merges, removes or appends the other children. A Place points
 * into a live child list, so it holds only until that list changes.
 */
#include "platform/assets/overrides.h"

#include <algorithm>

#include "platform/assets/text.h"

namespace zav {
namespace {

using Elements = std::vector<Markup>;

// An element, with the list that holds it.
struct Place {
  // Null means nothing was found; `at` may be used only when this is set.
  Elements* list = nullptr;
  Elements::iterator at;
};

// The nearest first: the list itself, then what lies below it.
template <class Match>
Place Search(Elements& list, const Match& match) {
  // This whole level is checked before any child is entered, so a match here wins over one inside
  // an earlier sibling.
  if (const auto at = std::ranges::find_if(list, match); at != list.end()) return {&list, at};
  for (Markup& element : list) {
    if (const Place place = Search(element.children, match); place.list) return place;
  }
  return {};
}

// Each name may lie at any depth below the one before it: "a/b" finds a "b" anywhere under "a".
// The search starts among the root's children, so the root itself is never the result.
Place Locate(Markup& root, const Markup& request) {
  const std::string path = request.Get("path");
  Place place;
  for (std::string_view name : Split(path, '/')) {
    // Below an Object root only Objects can be named; below another root, any element with that
    // name will do.
    place = Search(place.list ? place.at->children : root.children, [&](const Markup& element) {
      const Attribute* own_name = element.Find("name");
      return own_name && own_name->value == name && (element.tag == "Object" || root.tag != "Object");
    });
    if (!place.list) request.Fail("the template has no \"" + path + "\"");
  }
  return place;
}

// A field that is given again is replaced whole, whether it was an attribute or elements.
void MergeComponent(Markup& component, Markup changes) {
  // Both erasures come before the moves: they read the names in `changes`, and would also drop new
  // children that had already been added.
  std::erase_if(component.children,
                [&](const Markup& old) { return changes.Has(old.tag) || changes.Child(old.tag); });
  std::erase_if(component.attributes, [&](const Attribute& old) { return changes.Child(old.name); });
  for (Attribute& attribute : changes.attributes) component.Set(std::move(attribute));
  std::ranges::move(changes.children, std::back_inserter(component.children));
}

void Remove(Markup& root, const Markup& request) {
  request.AllowOnly("path component");
  if (!request.Has("component")) {
    const Place place = Locate(root, request);
    place.list->erase(place.at);
    return;
  }
  // A path of "." stands for the root, which Locate cannot reach.
  Markup& object = request.Get("path", ".") == "." ? root : *Locate(root, request).at;
  const std::string type = request.Get("component");
  if (!std::erase_if(object.children, [&](const Markup& child) { return child.tag == type; })) {
    request.Fail("there is no <" + type + "> to remove");
  }
}

// Tells a change to the target from content for its Slot. For an Object target, a nested Object is
// content and another component tag is a change.
bool IsChange(const Markup& target, const Markup& element) {
  const bool is_component = target.tag == "Object" && element.tag != "Object" && element.tag != "Slot";
  return is_component || element.tag == "Override" || element.tag == "Remove";
}

// Children are worked in order, so an Override can reach an object that an earlier sibling
// appended.
void ApplyChanges(Markup& target, Markup changes) {
  for (Attribute& attribute : changes.attributes) target.Set(std::move(attribute));
  for (Markup& change : changes.children) {
    const auto existing = std::ranges::find(target.children, change.tag, &Markup::tag);
    if (change.tag == "Override") {
      Markup& inner = change.Get("path") == "." ? target : *Locate(target, change).at;
      // The path only chose the element; left in, it would be set on that element as an attribute.
      std::erase_if(change.attributes, [](const Attribute& attribute) { return attribute.name == "path"; });
      ApplyChanges(inner, std::move(change));
    } else if (change.tag == "Remove") {
      Remove(target, change);
    } else if (IsChange(target, change) && existing != target.children.end() && !change.Get("add", false)) {
      // With `add` true the merge is skipped, and a second component of the same tag is appended.
      MergeComponent(*existing, std::move(change));
    } else {
      target.children.push_back(std::move(change));
    }
  }
}

}  // namespace

void ApplyUse(Markup use, Elements& roots) {
  if (roots.empty()) return;
  const Place slot = Search(roots, [](const Markup& element) { return element.tag == "Slot"; });
  if (slot.list) {
    // The partition is stable, so content keeps its written order; `content` is the tail that
    // holds no changes.
    const auto content = std::ranges::stable_partition(
        use.children, [&](const Markup& element) { return IsChange(roots.front(), element); });
    slot.list->insert(slot.list->erase(slot.at), std::make_move_iterator(content.begin()),
                      std::make_move_iterator(content.end()));
    use.children.erase(content.begin(), content.end());
  }
  // A Slot that was the only root leaves no roots at all when the use has no content for it.
  if (!roots.empty()) ApplyChanges(roots.front(), std::move(use));
}

}  // namespace zav
