#include "bike/ride/ride.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/loading/load_un_load.h"

// Tools for building and trying levels.
namespace zav {

// A camera that buttons move through the level that LevelDebug has named.
class LevelBenchMarking : public Component {
 public:
  static inline std::string Level;

  bool movexup = false, movexdown = false, moveyup = false, moveydown = false, movezup = false,
       movezdown = false;

  void MoveXUp(bool go) { movexup = go; }
  void MoveXDown(bool go) { movexdown = go; }
  void MoveYUp(bool go) { moveyup = go; }
  void MoveYDown(bool go) { moveydown = go; }
  void MoveZUp(bool go) { movezup = go; }
  void MoveZDown(bool go) { movezdown = go; }
  void Exit() { world().scenes().Load(kGarageScene); }

  void OnFirstFrame() override {
    if (!world().scenes().Exists(Level)) return;
    world().scenes().LoadInBackground(Level, LoadMode::kAdditive)->finished.Then(*this, Uncover);
  }

  void OnFrame() override {
    constexpr float kStride = 2;  // Units a frame.
    const std::pair<bool, Vec3> moves[] = {{movexup, kRight}, {movexdown, -kRight}, {moveyup, kUp},
                                           {moveydown, -kUp}, {movezup, kForward},  {movezdown, -kForward}};
    for (const auto& [wanted, direction] : moves) {
      if (wanted) return object().SetPosition(object().position() + direction * kStride);
    }
  }

 private:
  // The level's own loader would keep it covered, waiting for a bike.
  static void Uncover(const Ref<Scene>& level) {
    if (!level) return;
    for (Object* root : level->roots()) {
      if (const Ref<LoadUnLoad> loader = root->GetInChildren<LoadUnLoad>()) loader->LoadUI->SetActive(false);
    }
  }
};
ZAV_COMPONENT(LevelBenchMarking) {
  ZAV_FIELDS(Level);
  ZAV_ACTIONS(MoveXUp, MoveXDown, MoveYUp, MoveYDown, MoveZUp, MoveZDown, Exit);
}

// Loads the scene whose name has been typed.
class LevelDebug : public Component {
 public:
  Ref<Object> Engine;  // The ride host.
  Ref<TextField> leveldebuginputtxt;

  void DebugLoadLevel() {
    LevelBenchMarking::Level = leveldebuginputtxt->text;
    LeaveFor("LevelBenchmarking");
  }
  void DebugLoadLevelNoB() { LeaveFor(leveldebuginputtxt->text); }
  void DebugRaceMap() { DebugLoadLevelNoB(); }

 private:
  void LeaveFor(const std::string& scene) {
    if (Engine && world().scenes().Exists(scene)) Engine->Destroy();
    LoadUnLoad::Main(world())->Load(scene, false);
  }
};
ZAV_COMPONENT(LevelDebug) {
  ZAV_FIELDS(Engine, leveldebuginputtxt);
  ZAV_ACTIONS(DebugLoadLevel, DebugLoadLevelNoB, DebugRaceMap);
}

// Keeps the bike of a test scene rideable.
class DebugRiding : public Component {
 public:
  Ref<Object> Bike;

  void OnFirstFrame() override { Bike = world().FindWithTag("Bike"); }

  void OnFrame() override {
    if (const Ref<Ride> ride = Bike ? Bike->Get<Ride>() : nullptr) ride->Ride_Enabled = true;
    if (Use<Input>().Pressed(Key::kEscape) || Use<Input>().Pressed(PadButton::kStart))
      world().scenes().Load("Game");
  }
};
ZAV_COMPONENT(DebugRiding) { ZAV_FIELDS(Bike); }

// Starts a test scene again with another bike.
class DemoBikeSw : public Component {
 public:
  static inline int bkint = 1;

  ActionList spawn;  // Run when the scene starts; $ is the bike's id.

  void SwapBike(int id) {
    bkint = id;
    world().scenes().Load(world().scenes().active().name());
  }

  void OnFirstFrame() override { spawn.Run(std::to_string(bkint)); }
};
ZAV_COMPONENT(DemoBikeSw) {
  type.Order(-1);  // Before those that look for the bike.
  ZAV_FIELDS(bkint, spawn);
  ZAV_ACTIONS(SwapBike);
}

// Swaps a placeholder, which may take a moment to appear, for the real thing.
class level_designer_item_replacer : public Component {
 public:
  std::string Item_Name;
  Asset<Template> Replace_With;

  void OnFirstFrame() override {
    LogInfo("Looking for: {}", Item_Name);
    Start(Replace());
  }

 private:
  Routine Replace() {
    for (int tries = 0; tries < 6; ++tries) {
      if (const Ref<Object> item = world().Find(Item_Name)) {
        world().Instantiate(*Replace_With, {.position = item->position(), .rotation = item->rotation()});
        co_return item->Destroy();
      }
      co_await Seconds{0.5f};
    }
  }
};
ZAV_COMPONENT(level_designer_item_replacer) { ZAV_FIELDS(Item_Name, Replace_With); }

}  // namespace zav
