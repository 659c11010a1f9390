/*
 * Keeps the registry of component types, and reads, copies and prints their fields by name. An
 * announcement stores just a name, the engine_kind flag and a describe function; the first Find,
 * Of or All that reaches the type runs that function to fill in its fields and actions. FieldSet
 * then works through each field's codec, with locate turning an owner into the address of the
 * value.
 */
#include "platform/scene/component_type.h"

#include <map>
#include <typeindex>

#include "platform/scene/codecs.h"

namespace zav {
namespace {

struct Announced {
  ComponentType type;
  std::function<void(ComponentType&)> describe;

  const ComponentType& Described() {
    // Emptied before it runs, so a type is described once and later look-ups return it at once.
    // Describing may reach another entry, as Base does through Of.
    if (describe) std::exchange(describe, nullptr)(type);
    return type;
  }
};

struct Registry {
  std::map<std::string, Announced, std::less<>> by_name;
  std::map<std::type_index, Announced*> by_type;
};

Registry& Types() {
  // Built on the first call, so announcements find it ready in whatever order the source files'
  // statics initialise.
  static Registry registry;
  return registry;
}

// Attributes that speak to the loader.
bool IsReserved(std::string_view name) { return name == "enabled" || name == "add"; }

template <class Set>
void SetField(const FieldSet& set, const Markup& owner, const std::string& name, const Location& where,
              Set assign) {
  const Field* field = set.FindField(name);
  // A getter's field has no locate, so content that tries to set it fails like an unknown name.
  if (!field || !field->locate) where.Fail(fmt::format("<{}> has no field \"{}\"", owner.tag, name));
  try {
    assign(*field);
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    where.Fail(fmt::format("{}.{}: {}", owner.tag, name, error.what()));
  }
}

}  // namespace

std::string Field::Print(void* owner, std::string_view path) const {
  return locate ? codec->print(locate(owner), path) : compute(owner, path);
}

const Field* FieldSet::FindField(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

void FieldSet::Read(void* owner, const Markup& element, const ReadContext& context) const {
  for (const Attribute& attribute : element.attributes) {
    // A type with its own field of a reserved name still has it set.
    if (IsReserved(attribute.name) && !FindField(attribute.name)) continue;
    SetField(*this, element, attribute.name, attribute.where,
             [&](const Field& field) { field.codec->parse(field.locate(owner), attribute.value, context); });
  }
  std::map<std::string_view, int> counts;
  for (const Markup& child : element.children) {
    SetField(*this, element, child.tag, child.where, [&](const Field& field) {
      // Counted per tag: children point, speed, point get the indices 0, 0 and 1.
      field.codec->read(field.locate(owner), child, counts[child.tag]++, context);
    });
  }
}

void FieldSet::Copy(void* to, void* from, const Twins& twins) const {
  for (const Field& field : fields) {
    // A static member has one address for both owners and a getter has none, so neither is copied.
    const bool own_value = field.locate && field.locate(to) != field.locate(from);
    if (own_value) field.codec->copy(field.locate(to), field.locate(from), twins);
  }
}

std::string FieldSet::Print(void* owner, std::string_view path) const {
  const auto [name, rest] = codecs::SplitPath(path);
  if (const Field* field = FindField(name)) return field->Print(owner, rest);
  // An empty path falls through to the listing of all fields, such as "speed=2; size=3".
  if (!path.empty()) throw std::invalid_argument(fmt::format("there is no field \"{}\"", name));
  std::string text;
  for (const Field& field : fields)
    text += fmt::format("{}{}={}", text.empty() ? "" : "; ", field.name, field.Print(owner, ""));
  return text;
}

const Action* ComponentType::FindAction(std::string_view action_name) const {
  const auto found = std::ranges::find(actions, action_name, &Action::name);
  return found == actions.end() ? nullptr : &*found;
}

const ComponentType* ComponentType::Find(std::string_view type_name) {
  const auto found = Types().by_name.find(type_name);
  return found == Types().by_name.end() ? nullptr : &found->second.Described();
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
  const auto found = Types().by_type.find(type);
  if (found == Types().by_type.end())
    throw std::logic_error(fmt::format("{} has no ZAV_COMPONENT", type.name()));
  return found->second->Described();
}

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> types;
  for (auto& [name, announced] : Types().by_name) types.push_back(&announced.Described());
  return types;
}

bool ComponentType::Announce(const std::type_info& type, const char* type_name, bool engine_kind,
                             std::function<void(ComponentType&)> describe) {
  const auto [entry, is_new] = Types().by_name.try_emplace(type_name);
  if (!is_new) throw std::logic_error(fmt::format("two component types are named {}", type_name));
  entry->second.type.name = type_name;
  entry->second.type.engine_kind = engine_kind;
  entry->second.describe = std::move(describe);
  // Map nodes stay where they are as others are added, so this pointer remains good.
  Types().by_type[type] = &entry->second;
  return true;
}

size_t ComponentType::NextQuery() {
  // Each instantiation of Is takes one number and keeps it as its slot in every type's answers_.
  static size_t next = 0;
  return next++;
}

}  // namespace zav
