#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/scene/object.h"

// Picking one of several: the garages do little else.
namespace zav {

class KeyValueStore;

// A stored choice may be anything. One that the list does not have stands for its first entry.
template <class T>
int ValidChoice(const List<T>& list, int choice) {
  return list.Has(choice) ? choice : 0;
}

// The choice before or after this one, wrapping at both ends.
inline int Neighbour(int choice, bool forward, int count) {
  return count > 0 ? (choice + (forward ? 1 : count - 1)) % count : 0;
}

// The key of something that is kept for each bike or slot: a prefix and its number.
inline std::string NumberedKey(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

// The fallback is for a missing key.
Color StoredColor(const KeyValueStore& store, std::string_view key, const Color& fallback);

// Shows or hides an object that a scene may leave out.
inline void Show(const Ref<Object>& object, bool shown = true) {
  if (object) object->SetActive(shown);
}

// Hides all the others. A choice that the list does not have hides them all.
void ShowOnly(const List<Ref<Object>>& objects, int choice);
// Destruction waits for the end of the frame, so they are hidden too: what replaces them is seen alone.
void DeleteAllChildren(Object& parent);

}  // namespace zav
