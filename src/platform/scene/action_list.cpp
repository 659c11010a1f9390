/*
 * Turns bound text into calls that are checked while they are parsed and performed when the list
 * runs. ParseCall settles the target and component type and tries out the arguments, so that most
 * mistakes in content throw at once and not at the first click. RunCall puts in the event's value
 * and binds the arguments afresh each time. No bound action is kept between the two, so a copied
 * list needs only its object references redirected.
 */
#include "platform/scene/action_list.h"

#include "platform/assets/parse.h"
#include "platform/assets/text.h"
#include "platform/scene/references.h"

namespace zav {
namespace {

constexpr std::string_view kEventValue = "$";

// Like Split, but leaves what stands in single quotes alone, and trims.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator) {
  // The loop runs one past the end to close the last piece. Empty pieces are dropped, so "a; ;b;"
  // gives "a" and "b", and an empty argument has to be written ''.
  std::vector<std::string_view> pieces;
  bool quoted = false;
  size_t first = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] == '\'') quoted = !quoted;
    if (i < text.size() && (quoted || text[i] != separator)) continue;
    if (const auto piece = Trim(text.substr(first, i - first)); !piece.empty()) pieces.push_back(piece);
    first = i + 1;
  }
  return pieces;
}

std::string Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
  return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

bool ToBool(const std::string& text) {
  bool value = false;
  Parse(text, value);
  return value;
}

Component& ComponentOf(const Object& object, const ComponentType& type) {
  // Types are compared by the address of their descriptor, and the first match is taken if there
  // are several.
  for (const auto& component : object.components()) {
    if (&component->type() == &type) return *component;
  }
  throw std::invalid_argument(fmt::format("\"{}\" has no {}", object.Path(), type.name));
}

size_t ArityOf(const ComponentType* type, const std::string& action) {
  if (action == (type ? "SetEnabled" : "SetActive")) return 1;
  if (!type && (action == "ToggleActive" || action == "Destroy")) return 0;
  if (const Action* described = type ? type->FindAction(action) : nullptr) return described->arity;
  throw std::invalid_argument(
      fmt::format("{} has no action \"{}\"", type ? type->name : "an object", action));
}

}  // namespace

ActionList::Call ActionList::ParseCall(std::string_view text, const ReadContext& context) {
  // Without a colon the second search starts at npos and fails too, so one check covers both. In
  // "Lamp (2):SetActive(true)" the search skips the bracket in the name.
  const size_t colon = text.find(':'), open = text.find('(', colon);
  if (open == text.npos || !text.ends_with(')')) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not written Object:Component.Action(arguments)", text));
  }
  Call call{.source = context.object};
  const std::string_view target = Trim(text.substr(0, colon));
  if (target.starts_with('@')) {
    call.late_target = target.substr(1);
  } else {
    call.target = ResolveReference(context.object, target);
  }

  // "Label.Show" gives a type and an action; a lone name is an action of the object itself and
  // leaves the type null.
  const auto names = Split(Trim(text.substr(colon + 1, open - colon - 1)), '.');
  call.action = names.back();
  if (names.size() > 1) {
    call.type = ComponentType::Find(names.front());
    if (!call.type)
      throw std::invalid_argument(fmt::format("there is no component type \"{}\"", names.front()));
    if (call.target) ComponentOf(*call.target, *call.type);
  }

  for (std::string_view argument : SplitOutsideQuotes(text.substr(open + 1, text.size() - open - 2), ',')) {
    call.arguments.push_back(Unquoted(argument));
  }
  if (const size_t arity = ArityOf(call.type, call.action); arity != call.arguments.size()) {
    throw std::invalid_argument(fmt::format("{} takes {} argument(s)", call.action, arity));
  }
  // A trial of the conversions, with the result thrown away. It is left out if an argument is $,
  // whose value is not known before the event.
  if (std::ranges::count(call.arguments, kEventValue) == 0) {
    const Action* described = call.type ? call.type->FindAction(call.action) : nullptr;
    if (described) described->bind(call.arguments, context);
    if (!described && !call.arguments.empty()) ToBool(call.arguments[0]);
  }
  return call;
}

void ActionList::RunCall(const Call& call, std::string_view value) {
  World& world = call.source->world();
  const std::string& late = call.late_target;
  const Ref<Object> target = late.empty()            ? call.target
                             : late.starts_with('#') ? world.FindWithTag(late.substr(1))
                                                     : world.Find(late);
  if (!target) return;  // Destroyed since, or not there at present.

  // A copy, since the stored $ is needed again for the next event. Only an argument that is
  // exactly $ is replaced; 'Score $' stays as it is.
  std::vector<std::string> arguments = call.arguments;
  std::ranges::replace(arguments, std::string(kEventValue), std::string(value));
  if (call.type) {
    Component& component = ComponentOf(*target, *call.type);
    world.Guard(component, [&] {
      // ParseCall lets through no undescribed component action but SetEnabled, so null means that
      // one.
      const Action* described = call.type->FindAction(call.action);
      described ? described->bind(arguments, {*call.source, world.resources()})(component)
                : component.SetEnabled(ToBool(arguments[0]));
    });
  } else if (call.action == "Destroy") {
    target->Destroy();
  } else {
    // No arguments means ToggleActive, as ArityOf demands one for SetActive.
    target->SetActive(arguments.empty() ? !target->active_self() : ToBool(arguments[0]));
  }
}

void ActionList::Run(std::string_view value) const {
  // An action may change the list, or the text that `value` looks at.
  const std::string kept_value(value);
  for (const Call& call : std::vector<Call>(calls_)) RunCall(call, kept_value);
}

void ActionList::Parse(std::string_view text, const ReadContext& context) {
  calls_.clear();
  for (std::string_view call : SplitOutsideQuotes(text, ';')) calls_.push_back(ParseCall(call, context));
}

void ActionList::CopyFrom(const ActionList& other, const Twins& twins) {
  calls_ = other.calls_;
  for (Call& call : calls_) {
    call.source = twins.Of(call.source);
    call.target = twins.Of(call.target);
  }
}

std::string ActionList::Print() const {
  std::string text;
  // Names only, so the result cannot be parsed back.
  for (const Call& call : calls_) text.append(text.empty() ? "" : "; ").append(call.action);
  return text;
}

}  // namespace zav
