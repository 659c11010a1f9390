#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zav {

class Component;
class Object;
class Resources;
class Twins;
struct Markup;

enum class Callback { kStep, kFrame, kLateFrame, kTrigger, kTriggerStay, kCollision, kCollisionStay };

// What a field needs to find the things that its text names.
struct ReadContext {
  Object& object;
  Resources& resources;
};

// How one kind of value is read, copied and shown. There is one for each C++ type (codecs.h).
struct Codec {
  void (*parse)(void* value, std::string_view text, const ReadContext& context);
  // Reads a child element; `index` counts the elements for this field, so that a list can start afresh.
  void (*read)(void* value, const Markup& element, int index, const ReadContext& context);
  void (*copy)(void* to, const void* from, const Twins& twins);
  // `path` leads inside the value ("2", "velocity.x"); it is empty for the whole.
  std::string (*print)(const void* value, std::string_view path);
  const std::type_info& type;
};

struct Field {
  std::string name;
  const Codec* codec;
  // Where the value lies, given the component (as a Component*) or record that holds it.
  std::function<void*(void* owner)> locate;
  // Worked out by a getter: it can be shown, but not loaded or copied.
  std::function<std::string(void* owner, std::string_view path)> compute;

  std::string Print(void* owner, std::string_view path) const;
};

struct FieldSet {
  std::vector<Field> fields;

  const Field* FindField(std::string_view name) const;
  // Sets fields from an element's attributes and children. Throws ContentError.
  void Read(void* owner, const Markup& element, const ReadContext& context) const;
  void Copy(void* to, void* from, const Twins& twins) const;
  // "field", "field.3" or "field.inner.x". Throws std::invalid_argument.
  std::string Print(void* owner, std::string_view path) const;
};

// A member function that content may bind to a button or an animation event.
struct Action {
  using Call = std::function<void(Component& target)>;
  std::string name;
  size_t arity = 0;
  // Parses the arguments, written as text, and gives the call.
  std::function<Call(std::span<const std::string> arguments, const ReadContext& context)> bind;
};

// All that is known of a kind of component at run time.
class ComponentType : public FieldSet {
 public:
  std::string name;
  std::unique_ptr<Component> (*create)() = nullptr;  // Null for an abstract type.
  std::vector<Action> actions;
  uint32_t callbacks = 0;
  int order = 0;               // Lower runs earlier within a step or frame.
  bool on_object_tag = false;  // Its fields may be written on <Object> itself.
  // Made by the engine layer, not by the game. Only such kinds may stay in a scene from outside.
  bool engine_kind = false;

  bool Uses(Callback callback) const { return callbacks >> static_cast<int>(callback) & 1; }
  const Action* FindAction(std::string_view action_name) const;

  // Whether components of this type are a T. `sample` is one of them; the answer is remembered.
  template <class T, class Sample>
  bool Is(Sample* sample) const {
    static const size_t query = NextQuery();
    if (query >= answers_.size()) answers_.resize(query + 1, -1);
    if (answers_[query] < 0) answers_[query] = dynamic_cast<T*>(sample) != nullptr;
    return answers_[query];
  }

  static const ComponentType* Find(std::string_view type_name);
  // Throws if the type has no ZAV_COMPONENT.
  static const ComponentType& Of(const std::type_info& type);
  static std::vector<const ComponentType*> All();
  // `describe` runs on first use, when every type has been announced.
  static bool Announce(const std::type_info& type, const char* type_name, bool engine_kind,
                       std::function<void(ComponentType&)> describe);

 private:
  static size_t NextQuery();
  mutable std::vector<int8_t> answers_;
};

}  // namespace zav
