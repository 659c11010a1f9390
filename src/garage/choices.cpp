/*
 * Reads a colour that may not be stored, and switches or clears groups of objects.
 */
#include "garage/choices.h"

#include "shell/settings/preference_codec.h"

namespace zav {

Color StoredColor(const KeyValueStore& store, std::string_view key, const Color& fallback) {
  return store.Has(key) ? PreferenceCodec::GetColor(store, key) : fallback;
}

void ShowOnly(const List<Ref<Object>>& objects, int choice) {
  for (const Ref<Object>& object : objects) Show(object, false);
  if (objects.Has(choice)) Show(objects[choice]);
}

void DeleteAllChildren(Object& parent) {
  // Runs from the last child to the first, so the indexes still to come hold even if a child
  // leaves the list.
  for (int i = parent.ChildCount() - 1; i >= 0; --i) {
    parent.Child(i).SetActive(false);
    parent.Child(i).Destroy();
  }
}

}  // namespace zav
