#pragma once

#include <tuple>

#include "platform/scene/codecs.h"

// A component type describes itself once, in its source file:
//
//   ZAV_COMPONENT(Spinner) {
//     ZAV_FIELDS(speed);  // Public members, static ones too: loaded, copied and shown.
//     ZAV_ACTIONS(Rest);  // Public functions that content may bind.
//   }
//
// That serves loading from text, copying, binding buttons, inspecting and the scripted player.
namespace zav {

template <class T>
class Description {
 public:
  using Owner = T;
  explicit Description(FieldSet& fields) : set_(fields) {}

  template <class V, class Holder>
  requires(!std::is_function_v<V>) void Field(const char* name, V Holder::*member) {
    Add(name, codecs::kCodec<V>, [member](void* owner) -> void* { return &(From(owner).*member); });
  }
  template <class V>
  void Field(const char* name, V* shared) {
    Add(name, codecs::kCodec<V>, [shared](void*) -> void* { return shared; });
  }
  // A getter: it can be shown, but not loaded or copied.
  template <class V, class Holder>
  void Field(const char* name, V (Holder::*getter)() const) {
    using Plain = std::remove_cvref_t<V>;
    set_.fields.push_back(
        {name, &codecs::kCodec<Plain>, nullptr, [getter](void* owner, std::string_view path) {
           return codecs::Value<Plain>::Show((From(owner).*getter)(), path);
         }});
  }

  template <class Result, class Holder, class... Args>
  void Action(const char* name, Result (Holder::*function)(Args...)) {
    AddAction<decltype(function), Args...>(name, function);
  }
  template <class Result, class Holder, class... Args>
  void Action(const char* name, Result (Holder::*function)(Args...) const) {
    AddAction<decltype(function), Args...>(name, function);
  }

  // Takes over the fields and actions of a base class that has its own ZAV_COMPONENT.
  template <class Parent>
  void Base() {
    static_assert(std::is_base_of_v<Parent, T>);
    const ComponentType& base = ComponentType::Of(typeid(Parent));
    set_.fields.insert(set_.fields.end(), base.fields.begin(), base.fields.end());
    type().actions.insert(type().actions.end(), base.actions.begin(), base.actions.end());
  }
  // Lower orders run earlier within a step or frame; equal ones in the order of their first frames.
  void Order(int order) { type().order = order; }
  // Lets content write this type's fields on <Object> itself, which adds the component.
  void OnObjectTag() { type().on_object_tag = true; }

 private:
  static T& From(void* owner) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return *static_cast<T*>(static_cast<Component*>(owner));
    } else {
      return *static_cast<T*>(owner);
    }
  }
  ComponentType& type() { return static_cast<ComponentType&>(set_); }
  void Add(const char* name, const Codec& codec, std::function<void*(void*)> locate) {
    set_.fields.push_back({name, &codec, std::move(locate), nullptr});
  }

  template <class Function, class... Args>
  void AddAction(const char* name, Function function) {
    auto bind = [function]([[maybe_unused]] std::span<const std::string> texts,
                           [[maybe_unused]] const ReadContext& context) -> zav::Action::Call {
      std::tuple<std::remove_cvref_t<Args>...> values;
      [[maybe_unused]] size_t next = 0;
      std::apply(
          [&]<class... V>(V&... value) { (codecs::Value<V>::FromText(value, texts[next++], context), ...); },
          values);
      return [function, values](Component& target) {
        std::apply([&](const auto&... value) { (static_cast<T&>(target).*function)(value...); }, values);
      };
    };
    type().actions.push_back({name, sizeof...(Args), bind});
  }

  FieldSet& set_;
};

// Whether T, or a base of it, overrides a callback: then the member's type no longer names Component.
#define ZAV_OVERRIDES(callback) \
  (!requires { requires std::is_same_v<decltype(&T::callback), decltype(&Component::callback)>; })

template <class T>
bool AnnounceComponent(const char* name, bool engine_kind, void (*describe)(Description<T>)) {
  return ComponentType::Announce(typeid(T), name, engine_kind, [describe](ComponentType& type) {
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    // In the order of the enum Callback.
    const bool used[] = {
        ZAV_OVERRIDES(OnStep),         ZAV_OVERRIDES(OnFrame),
        ZAV_OVERRIDES(OnLateFrame),    ZAV_OVERRIDES(OnTriggerEnter) || ZAV_OVERRIDES(OnTriggerExit),
        ZAV_OVERRIDES(OnTriggerStay),  ZAV_OVERRIDES(OnCollisionEnter) || ZAV_OVERRIDES(OnCollisionExit),
        ZAV_OVERRIDES(OnCollisionStay)};
    for (size_t i = 0; i < std::size(used); ++i) type.callbacks |= used[i] << i;
    describe(Description<T>(type));
  });
}

#undef ZAV_OVERRIDES

}  // namespace zav

// The engine layer's own sources are built with ZAV_ENGINE_KINDS, which marks the types that they describe.
#ifdef ZAV_ENGINE_KINDS
#define ZAV_IS_ENGINE_KIND true
#else
#define ZAV_IS_ENGINE_KIND false
#endif

#define ZAV_COMPONENT(Name)                                                \
  [[gnu::cold]] static void Describe##Name(::zav::Description<Name> type); \
  [[maybe_unused]] static const bool kAnnounced##Name =                    \
      ::zav::AnnounceComponent(#Name, ZAV_IS_ENGINE_KIND, Describe##Name); \
  static void Describe##Name([[maybe_unused]] ::zav::Description<Name> type)

#define ZAV_FIELDS(...) ZAV_FOR_EACH(ZAV_ONE_FIELD, __VA_ARGS__)
#define ZAV_ACTIONS(...) ZAV_FOR_EACH(ZAV_ONE_ACTION, __VA_ARGS__)
#define ZAV_ONE_ACTION(member) type.Action(#member, &decltype(type)::Owner::member);
