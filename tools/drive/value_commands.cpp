// Commands that read and write values.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include <fmt/ranges.h>

#include "account/save/local_save.h"
#include "drive/command.h"
#include "drive/objects.h"
#include "editor/maps/editor_map_zip.h"
#include "platform/assets/text.h"
#include "platform/device/device.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/camera.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/inspection.h"

namespace zav::drive {

// Filled by the note command, and by the operator command under the name "operator". A later note
// of the same name replaces the earlier one.
std::map<std::string, std::string> notes;  // By name, for the rest of the launch.

namespace {

using Reader = std::function<std::string()>;

#if defined(__SANITIZE_ADDRESS__)
// Provided by the sanitizer's runtime, so it is declared only in builds that have it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// The address sanitizer puts its own allocator in place of malloc, so glibc's mallinfo2 would not
// count its blocks; each build asks the allocator that it really uses.
double HeapMemory() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes() / double(1 << 20);
#else
  return mallinfo2().uordblks / double(1 << 20);
#endif
}

// Resident, in MiB. The address sanitizer holds freed memory back, so under it this is what is allocated.
double ProcessMemory() {
#if defined(__SANITIZE_ADDRESS__)
  return HeapMemory();
#else
  // The first two fields of statm are the total and the resident size in pages. With pages of 4096
  // bytes, 2560 resident ones come to 10 MiB. If the file cannot be read the result is 0.
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
#endif
}

std::string Stored(const KeyValueStore& store, const std::string& key) {
  const auto found = store.values().find(key);
  if (found == store.values().end()) return "none";
  // The stored value may be of several types; the visit prints whichever it holds.
  return std::visit([](const auto& value) { return Print(value); }, found->second);
}

// "X,Y" in shares of the screen, or "X,Y,LAYER": the height of the ground that the main camera sees there,
// or that paint layer's weight.
std::string Ground(World& world, const std::string& where) {
  const auto parts = Split(where, ',');
  std::vector<double> numbers;
  // A part that is not a number is left out, so the two sizes differ and the test below refuses
  // the whole text.
  for (const std::string_view part : parts)
    if (const std::optional<double> number = ToNumber(part)) numbers.push_back(*number);
  if (numbers.size() != parts.size() || (numbers.size() != 2 && numbers.size() != 3))
    throw Failure("the ground is read at X,Y or X,Y,LAYER");
  const Ref<Camera> camera = Camera::Main(world);
  if (!camera) throw Failure("there is no main camera");
  // The shares become pixels here: 0.5,0.5 on a screen of 1920 by 1080 is the point 960,540.
  const Vec2 pixel =
      Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1])) * world.Use<Device>().screen_size;
  // The ray may hit other things besides the ground, so all hits are gone through and those
  // without a terrain collider are passed over. The first terrain with data gives the answer.
  for (const RayHit& hit : world.Use<Physics>().RaycastAll(camera->ScreenToRay(pixel))) {
    if (!dynamic_cast<TerrainCollider*>(hit.collider.get())) continue;
    const Ref<Terrain> terrain = hit.collider->Get<Terrain>();
    if (!terrain || !terrain->data) continue;
    if (numbers.size() == 2) return Print(terrain->SampleHeight(hit.point));
    // Weights are looked up from the terrain's own origin, so its position is taken off the point
    // in the world.
    const Vec3 local = hit.point - terrain->object().position();
    const int layer = static_cast<int>(numbers[2]);
    if (layer < 0 || layer >= terrain->data->layer_count()) return "none";
    return Print(terrain->data->WeightAt(local.x, local.z, layer));
  }
  return "none";
}

// Takes the words now but returns a function that reads the value later. That lets a wait read it
// again each frame, and lets a condition take the words that follow before anything is read.
Reader TakeWhat(Player& player, Arguments& arguments) {
  World& world = player.world();
  const std::string subject = arguments.Take();
  // The one subject without a second word, so it has to return before that word is taken.
  if (subject == "focus") return [&world] { return FocusedName(world); };
  const std::string what = arguments.Take();
  // The two words are captured by value because the function outlives this call; the world is
  // captured by reference and must outlive the function.
  return [&world, subject, what]() -> std::string {
    if (subject == "pref") return Stored(world.Use<Preferences>(), what);
    if (subject == "save") return Stored(world.Use<LocalSave>(), what);
    if (subject == "tagged") return Print(world.FindAllWithTag(what).Count());
    if (subject == "named") {
      int count = 0;
      // Counts the top objects only, hidden children and other descendants left out.
      for (Object* root : world.Roots()) count += root->name() == what;
      return Print(count);
    }
    if (subject == "ground") return Ground(world, what);
    if (subject == "file") return ReadWholeFile(world.Use<DataFolder>().PathOf(what)).value_or("none");
    if (subject == "file-exists") return Print(FileExists(world.Use<DataFolder>().PathOf(what)));
    if (subject == "folder") {
      const std::vector<std::string> names = ListFolder(world.Use<DataFolder>().PathOf(what));
      return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
    }
    if (subject == "zip")
      return fmt::format("{}", fmt::join(EditorMapZip::List(world.Use<DataFolder>().PathOf(what)), ", "));
    // A pair that matches none of these, such as "clock" with another word, falls through to the
    // search for an object of that name.
    if (subject == "clock" && what == "scale") return Print(world.clock().scale);
    if (subject == "clock" && what == "step") return Print(world.clock().step);
    if (subject == "process" && what == "memory") return Print(ProcessMemory());
    if (subject == "process" && what == "heap") return Print(HeapMemory());
    if (subject == "world" && what == "objects") return Print(world.object_count());
    if (subject == "note") {
      const auto found = notes.find(what);
      if (found == notes.end()) throw Failure("nothing is noted as " + what);
      return found->second;
    }
    const Ref<Object> object = FindObject(world, subject);
    // A missing object counts as inactive, so a script can wait for Object.active to be false
    // whether the object is hidden or destroyed. Other fields of a missing object fail.
    if (!object && what == "Object.active") return "false";
    if (!object) throw Failure("there is no object \"" + subject + "\"");
    return ReadField(*object, what);
  };
}

struct Condition {
  // The order of these three members matters: they are initialised in the order of their
  // declaration, and each takes its words from the same arguments. It has to stay the order in
  // which a script writes them.
  Reader read;
  std::string op;
  std::string wanted;

  Condition(Player& player, Arguments& arguments)
      : read(TakeWhat(player, arguments)),
        op(arguments.TakeOneOf("== != < <= > >= has")),
        wanted(arguments.Take()) {}

  // "note:NAME" stands for what was noted, and "note:NAME*1.05" for a share of it.
  std::string Wanted() const {
    if (!wanted.starts_with("note:")) return wanted;
    const size_t times = wanted.find('*');
    // In "note:lap*1.05" the star is at index 8, so 8 - 5 = 3 letters are the name, "lap". If 40
    // was noted, the value wanted is 42. Without a star the name runs to the end.
    const std::string name = wanted.substr(5, times == wanted.npos ? wanted.npos : times - 5);
    const auto found = notes.find(name);
    if (found == notes.end()) throw Failure("nothing is noted as " + name);
    if (times == wanted.npos) return found->second;
    const std::optional<double> base = ToNumber(found->second), share = ToNumber(wanted.substr(times + 1));
    if (!base || !share) throw Failure("that is not a number: " + wanted);
    return Print(*base * *share);
  }

  bool Holds() const {
    // Both sides are worked out at each call, so a wait sees fresh values and a note is looked up
    // only when the condition is tested.
    const std::string value = read(), wanted = Wanted();
    if (op == "has") return value.find(wanted) != value.npos;
    const std::optional<double> left = ToNumber(value), right = ToNumber(wanted);
    // Unless both sides are numbers they are compared as text, where only == and != can hold; an
    // ordering such as < is then false.
    if (!left || !right) return op == "==" ? value == wanted : op == "!=" && value != wanted;
    if (op == "!=") return *left != *right;
    // The first character gives the strict comparison and a final = adds equality: <= holds for
    // less or equal, while == is left with the last test alone.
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
  // The limit stands last in the script, so it can be taken only after the condition has taken its
  // own words.
  const double end = player.world().clock().unscaled_time + arguments.TakeOr(Player::kDefaultLimit);
  const auto holds = [&] {
    try {
      return condition.Holds();
    } catch (const Failure&) {
      return false;  // Its object may yet appear.
    }
  };
  for (; !holds(); player.RunFrames()) {
    // This read is outside the try above, so if the object never appeared, its own Failure is what
    // the script reports.
    if (player.world().clock().unscaled_time >= end) throw Failure("it is still " + condition.read());
  }
}

template <class Store>
void SetStored(Player& player, Arguments& arguments) {
  KeyValueStore& store = player.world().Use<Store>();
  const std::string key = arguments.Take(), type = arguments.TakeOneOf("int float text none");
  // With "none" no value follows, so nothing more is taken; the other types each take one word.
  if (type == "none") store.Delete(key);
  if (type == "int") store.SetInt(key, arguments.Take<int>());
  if (type == "float") store.SetFloat(key, arguments.Take<float>());
  if (type == "text") store.SetText(key, arguments.Take());
  store.Save();
}

void Note(Player& player, Arguments& arguments) {
  const std::string name = arguments.Take();
  // The right side is evaluated before notes[name] makes an entry, so a read that fails leaves no
  // empty note behind.
  notes[name] = TakeWhat(player, arguments)();
  fmt::print("{}: {}\n", name, notes[name]);
}

// Every value that the preferences and the save file hold, made wrong in one way.
void SpoilStored(Player& player, Arguments& arguments) {
  const std::string how = arguments.TakeOneOf("largest smallest huge nan text");
  for (KeyValueStore* store : std::initializer_list<KeyValueStore*>{&player.world().Use<Preferences>(),
                                                                    &player.world().Use<LocalSave>()}) {
    // The keys are copied first, so that the store is not written to while its own values are
    // being walked through.
    std::vector<std::string> keys;
    for (const auto& entry : store->values()) keys.push_back(entry.first);
    for (const std::string& key : keys) {
      // The new value's type depends on the chosen way and not on what the key held, so a text may
      // turn into a number and a number into a text.
      if (how == "largest") store->SetInt(key, std::numeric_limits<int>::max());
      if (how == "smallest") store->SetInt(key, std::numeric_limits<int>::min());
      // Fits a float, whose limit is about 3.4e38, but lies far beyond the range of an int.
      if (how == "huge") store->SetFloat(key, 1e30f);
      if (how == "nan") store->SetFloat(key, std::numeric_limits<float>::quiet_NaN());
      if (how == "text") store->SetText(key, "\x01garbled");
    }
    store->Save();
  }
}

// As a player who was sent a file puts it into the game's data folder by hand.
void PutFile(Player& player, Arguments& arguments) {
  // A relative name was already joined to the script's folder when the script was read.
  const std::string source = arguments.Take();
  // Read in full before the target is touched, so a source that cannot be read leaves the data
  // folder as it was.
  const std::optional<std::string> bytes = ReadWholeFile(source);
  if (!bytes) throw Failure("cannot read " + source);
  const std::string target = player.world().Use<DataFolder>().PathOf(arguments.Take());
  // An empty string means success here; otherwise the text says what went wrong and becomes the
  // Failure.
  if (const std::string failure = ReplaceFile(target, *bytes, {.sync = false}); !failure.empty())
    throw Failure(failure);
}

void SetSetting(Player& player, Arguments& arguments) {
  const std::string name = arguments.Take();
  player.world().Use<Settings>().Set(name, arguments.Take());
}

// WHAT takes one or two words and VALUE takes one, so a value with spaces has to be quoted in the
// script.
[[maybe_unused]] const bool kAdded = AddCommands({
    {"get WHAT",
     "prints OBJECT Component.field, pref KEY, save KEY, tagged TAG, named NAME (top objects of that name), "
     "ground X,Y[,LAYER] (height, or paint weight, of the ground seen there), file NAME, file-exists NAME, "
     "folder NAME (its entries, or none), zip FILE (its entries), clock scale|step, process memory|heap "
     "(resident, and allocated, in MiB), world objects, note NAME or focus",
     [](Player& player, Arguments& arguments) { fmt::print("{}\n", TakeWhat(player, arguments)()); }},
    {"expect WHAT OP VALUE",
     "fails unless it holds; OP is one of == != < <= > >= has; VALUE may be note:NAME or note:NAME*SHARE",
     Expect},
    {"note NAME WHAT", "keeps the value, and prints it", Note},
    {"wait-until WHAT OP VALUE [SECONDS]", "waits until it holds", WaitUntil},
    {"set-pref KEY int|float|text VALUE | none", "writes a preference, or deletes it",
     SetStored<Preferences>},
    {"set-save KEY int|float|text VALUE | none", "writes to the save file, or deletes the key",
     SetStored<LocalSave>},
    {"spoil-stored largest|smallest|huge|text|nan",
     "sets every stored preference and saved value to the largest or smallest int, 1e30, a text or NaN",
     SpoilStored},
    {"put-file FILE NAME", "copies a file, found beside the script, into the data folder as NAME", PutFile},
    {"set-setting NAME VALUE", "overrides a setting until the next launch", SetSetting},
});

}  // namespace
}  // namespace zav::drive
