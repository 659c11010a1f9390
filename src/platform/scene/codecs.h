/*
 * Chooses at compile time how a field is read from text or markup, copied and shown, according to
 * its type. Value<T> is specialised for each kind that needs its own way, and those for lists and
 * records hand their parts on to the codecs of the parts' types, so that kinds can nest. kCodec
 * then hides T behind functions on void pointers, which lets fields of different types be treated
 * alike. Copying takes a Twins, through which references to objects and components are redirected.
 */
#pragma once

#include <array>

#include "platform/assets/resources.h"
#include "platform/scene/action_list.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/references.h"

// The kinds of value that a described field may have. Only describe.h needs this header.
namespace zav {

template <class T>
class Description;

// A plain struct that describes its own fields, with ZAV_RECORD.
template <class T>
concept Record = requires(Description<T> type) {
  T::DescribeRecord(type);
};

namespace codecs {

// Splits "first.rest" at its first dot.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path);
// Picks x, y, z, w (or r, g, b, a) out of printed numbers.
std::string PickNumber(std::string printed, std::string_view path);
size_t CheckedIndex(std::string_view text, size_t size);
// Splits "Object#2" into the reference and which of the matching components it means.
std::pair<std::string_view, int> SplitOrdinal(std::string_view text);
[[noreturn]] void ThrowNoComponent(const Object& object, const std::type_info& type);
std::string ElementValue(const Markup& element);

// Anything with a Parse and a Print (parse.h).
template <class T>
struct Value {
  static void FromText(T& value, std::string_view text, const ReadContext&) { Parse(text, value); }
  static void Copy(T& to, const T& from, const Twins&) { to = from; }
  // With the path "y", a value printed as "1 2 3" shows "2"; an empty path shows it whole.
  static std::string Show(const T& value, std::string_view path) { return PickNumber(Print(value), path); }
};

template <class T>
void ReadElement(T& value, const Markup& element, int index, const ReadContext& context) {
  // Records and sequences have a FromElement and read the element itself; the rest take its value
  // as text.
  if constexpr (requires { Value<T>::FromElement(value, element, index, context); }) {
    Value<T>::FromElement(value, element, index, context);
  } else {
    Value<T>::FromText(value, ElementValue(element), context);
  }
}

template <class T>
struct Value<Ref<T>> {
  static void FromText(Ref<T>& value, std::string_view text, const ReadContext& context) {
    // Cleared first, so a failed lookup leaves null and not the old reference.
    value = nullptr;
    if (text.empty() || text == "none") return;
    if constexpr (std::is_same_v<T, Object>) {
      value = ResolveReference(context.object, text);
    } else {
      // "Lamp#1" means the second match on Lamp, and plain "Lamp" the first. An ordinal past the
      // end fails like a missing component.
      const auto [reference, ordinal] = SplitOrdinal(text);
      const Object& object = ResolveReference(context.object, reference);
      const List<Ref<T>> matches = object.GetAll<T>();
      if (!matches.Has(ordinal)) ThrowNoComponent(object, typeid(T));
      value = matches[ordinal];
    }
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const Twins& twins) { to = twins.Of(from); }
  static std::string Show(const Ref<T>& value, std::string_view) {
    if (!value) return "none";
    // A component shows as its object's name, so two on one object look alike.
    if constexpr (std::is_same_v<T, Object>) {
      return value->name();
    } else {
      return value->object().name();
    }
  }
};

template <class T>
struct Value<Asset<T>> {
  static void FromText(Asset<T>& value, std::string_view text, const ReadContext& context) {
    value = text.empty() || text == "none" ? nullptr : context.resources.Load<T>(text);
  }
  static void Copy(Asset<T>& to, const Asset<T>& from, const Twins&) { to = from; }
  static std::string Show(const Asset<T>& value, std::string_view) { return value ? value->name : "none"; }
};

template <>
struct Value<ActionList> {
  static void FromText(ActionList& value, std::string_view text, const ReadContext& context) {
    value.Parse(text, context);
  }
  static void Copy(ActionList& to, const ActionList& from, const Twins& twins) { to.CopyFrom(from, twins); }
  static std::string Show(const ActionList& value, std::string_view) { return value.Print(); }
};

template <Record T>
struct Value<T> {
  static const FieldSet& Fields() {
    // Built once, at the first use of this record type, and shared by all its values.
    static const FieldSet fields = [] {
      FieldSet described;
      T::DescribeRecord(Description<T>(described));
      return described;
    }();
    return fields;
  }
  static void FromText(T&, std::string_view, const ReadContext&) {
    // A list of records cannot be filled from text either, since each entry would come here.
    throw std::invalid_argument("write it as a child element");
  }
  static void FromElement(T& value, const Markup& element, int, const ReadContext& context) {
    Fields().Read(&value, element, context);
  }
  static void Copy(T& to, const T& from, const Twins& twins) {
    Fields().Copy(&to, const_cast<T*>(&from), twins);
  }
  static std::string Show(const T& value, std::string_view path) {
    return Fields().Print(const_cast<T*>(&value), path);
  }
};

// Lists, and arrays of a fixed length.
template <class Items>
struct Sequence {
  using Item = typename Items::value_type;

  static void Resize(Items& items, size_t size) {
    // A fixed array cannot be resized. Fewer entries than it holds are accepted, and the rest keep
    // their values: two texts for an array of three leave the third alone.
    if constexpr (requires { items.resize(size); }) {
      items.resize(size);
    } else if (size > items.size()) {
      throw std::invalid_argument("too many entries");
    }
  }
  static void FromText(Items& items, std::string_view text, const ReadContext& context) {
    const auto texts = ListItems(text, std::is_arithmetic_v<Item>);
    Resize(items, texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      // Read into a fresh item, so nothing of an old entry shows through. It also gives
      // std::vector<bool> a real bool to bind to, which its entries are not.
      Item item{};
      Value<Item>::FromText(item, texts[i], context);
      items[i] = std::move(item);
    }
  }
  static void FromElement(Items& items, const Markup& element, int index, const ReadContext& context) {
    Item item{};
    ReadElement(item, element, 0, context);
    // A list is cut or grown to end at this entry: index 0 drops whatever else it held, index 1
    // makes it two long. Reading comes first, so a failure there leaves the list unchanged.
    Resize(items, index + 1);
    items[index] = std::move(item);
  }
  static void Copy(Items& to, const Items& from, const Twins& twins) {
    Resize(to, from.size());
    for (size_t i = 0; i < from.size(); ++i) {
      Item item{};
      Value<Item>::Copy(item, from[i], twins);
      to[i] = std::move(item);
    }
  }
  static std::string Show(const Items& items, std::string_view path) {
    if (path == "count") return std::to_string(items.size());
    // For "2.name" the third entry is asked for "name"; for "2" it is asked to show itself whole.
    const auto [first, rest] = SplitPath(path);
    if (!path.empty()) return Value<Item>::Show(items[CheckedIndex(first, items.size())], rest);
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
      text.append(i ? ", " : "").append(Value<Item>::Show(items[i], ""));
    return text;
  }
};

template <class T>
struct Value<List<T>> : Sequence<List<T>> {};
template <class T>
struct Value<std::vector<T>> : Sequence<std::vector<T>> {};
template <class T, size_t N>
struct Value<std::array<T, N>> : Sequence<std::array<T, N>> {};

// Each value pointer must point to a T; the typeid at the end tells which type that is. Elements
// go through ReadElement because not every Value has a FromElement.
template <class T>
inline const Codec kCodec{[](void* value, std::string_view text, const ReadContext& context) {
                            Value<T>::FromText(*static_cast<T*>(value), text, context);
                          },
                          [](void* value, const Markup& element, int index, const ReadContext& context) {
                            ReadElement(*static_cast<T*>(value), element, index, context);
                          },
                          [](void* to, const void* from, const Twins& twins) {
                            Value<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), twins);
                          },
                          [](const void* value, std::string_view path) {
                            return Value<T>::Show(*static_cast<const T*>(value), path);
                          },
                          typeid(T)};

}  // namespace codecs
}  // namespace zav
