// Commands that read and write values.
#include "account/save/local_save.h"
#include "drive/command.h"
#include "drive/objects.h"
#include "platform/assets/text.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"

namespace zav::drive {
namespace {

using Reader = std::function<std::string()>;

std::string Stored(const KeyValueStore& store, const std::string& key) {
  const auto found = store.values().find(key);
  if (found == store.values().end()) return "none";
  return std::visit([](const auto& value) { return Print(value); }, found->second);
}

Reader TakeWhat(Player& player, Arguments& arguments) {
  World& world = player.world();
  const std::string subject = arguments.Take();
  if (subject == "focus") return [&world] { return FocusedName(world); };
  const std::string what = arguments.Take();
  return [&world, subject, what]() -> std::string {
    if (subject == "pref") return Stored(world.Use<Preferences>(), what);
    if (subject == "save") return Stored(world.Use<LocalSave>(), what);
    if (subject == "tagged") return Print(world.FindAllWithTag(what).Count());
    if (subject == "file") return ReadWholeFile(world.Use<DataFolder>().PathOf(what)).value_or("none");
    if (subject == "file-exists") return Print(FileExists(world.Use<DataFolder>().PathOf(what)));
    if (subject == "clock" && what == "scale") return Print(world.clock().scale);
    if (subject == "clock" && what == "step") return Print(world.clock().step);
    const Ref<Object> object = FindObject(world, subject);
    if (!object && what == "Object.active") return "false";
    if (!object) throw Failure("there is no object \"" + subject + "\"");
    return ReadField(*object, what);
  };
}

struct Condition {
  Reader read;
  std::string op;
  std::string wanted;

  Condition(Player& player, Arguments& arguments)
      : read(TakeWhat(player, arguments)),
        op(arguments.TakeOneOf("== != < <= > >= has")),
        wanted(arguments.Take()) {}

  bool Holds() const {
    const std::string value = read();
    if (op == "has") return value.find(wanted) != value.npos;
    const std::optional<double> left = ToNumber(value), right = ToNumber(wanted);
    if (!left || !right) return op == "==" ? value == wanted : op == "!=" && value != wanted;
    if (op == "!=") return *left != *right;
    return (op.starts_with('<') && *left < *right) || (op.starts_with('>') && *left > *right) ||
           (op.ends_with('=') && *left == *right);
  }
};

void Expect(Player& player, Arguments& arguments) {
  const Condition condition(player, arguments);
  if (!condition.Holds()) throw Failure("it is " + condition.read());
}

void WaitUntil(Player& player, Arguments& arguments) {
  const Condition condition(player, arguments);
  const double end = player.world().clock().unscaled_time + arguments.TakeOr(Player::kDefaultLimit);
  const auto holds = [&] {
    try {
      return condition.Holds();
    } catch (const Failure&) {
      return false;  // Its object may yet appear.
    }
  };
  for (; !holds(); player.RunFrames()) {
    if (player.world().clock().unscaled_time >= end) throw Failure("it is still " + condition.read());
  }
}

template <class Store>
void SetStored(Player& player, Arguments& arguments) {
  KeyValueStore& store = player.world().Use<Store>();
  const std::string key = arguments.Take(), type = arguments.TakeOneOf("int float text");
  if (type == "int") store.SetInt(key, arguments.Take<int>());
  if (type == "float") store.SetFloat(key, arguments.Take<float>());
  if (type == "text") store.SetText(key, arguments.Take());
  store.Save();
}

void SetSetting(Player& player, Arguments& arguments) {
  const std::string name = arguments.Take();
  player.world().Use<Settings>().Set(name, arguments.Take());
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"get WHAT",
     "prints OBJECT Component.field, pref KEY, save KEY, tagged TAG, file NAME, file-exists NAME, clock "
     "scale|step or focus",
     [](Player& player, Arguments& arguments) { fmt::print("{}\n", TakeWhat(player, arguments)()); }},
    {"expect WHAT OP VALUE", "fails unless it holds; OP is one of == != < <= > >= has", Expect},
    {"wait-until WHAT OP VALUE [SECONDS]", "waits until it holds", WaitUntil},
    {"set-pref KEY int|float|text VALUE", "writes a preference", SetStored<Preferences>},
    {"set-save KEY int|float|text VALUE", "writes to the save file", SetStored<LocalSave>},
    {"set-setting NAME VALUE", "overrides a setting until the next launch", SetSetting},
});

}  // namespace
}  // namespace zav::drive
