#include "bench/figures.h"

#include <sys/resource.h>

#include <chrono>

#include "bench/room_figures.h"
#include "bench/web_service_figures.h"
#include "bike/local_bike.h"
#include "drive/command.h"
#include "editor/example_game_load_save.h"
#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/save/le_save_load.h"
#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_ui_item.h"
#include "mods/mod_manager.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/terrain/terrain.h"
#include "race/gate_race/rail.h"
#include "race/rivals/ai_c.h"
#include "shell/settings/graphics_keys.h"

namespace zav::bench {
namespace {

constexpr int kFramesASecond = 60;
constexpr int kLow = 0, kHigh = 2;  // Levels of detail.

template <class Work>
double Timed(Work work) {
  const double start = Now();
  work();
  return Now() - start;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<size_t>(share * (samples.size() - 1))];
}

double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }

// The real game at 1280x720, with every pixel of that rendered.
class Session : public drive::Player {
 public:
  Session(const Trial& trial, int detail)
      : Player({.data_folder = trial.data_folder, .window = {.offscreen = true}}, kFramesASecond),
        length_(trial.length) {
    Preferences& preferences = world().Use<Preferences>();
    preferences.SetInt(graphics_keys::kTextureLevel, detail);
    preferences.SetInt(graphics_keys::kDetailedTrees, detail == kHigh);
    preferences.SetFloat(graphics_keys::kRenderQuality, 1);
    // The rest at their lowest, whatever the device would choose: no finish, no smoothing, no scaler.
    for (const char* key :
         {graphics_keys::kPostProcess, graphics_keys::kAntiAliasing, graphics_keys::kDynamic})
      preferences.SetInt(key, 0);
    preferences.SetInt(graphics_keys::kPhysicsLevel, 1);  // A step of 0.01 s.
  }

  void Do(std::vector<std::string> command) { drive::RunCommand(*this, command); }

  // The garage, ready to be clicked, by a player who has accepted the mod service's terms.
  void InGarageWithModTermsAccepted() {
    world().Use<Preferences>().SetText("user-generated-content-terms", "true");
    Load("MotocrossGarage");
    Do({"wait-widget", "Parts"});
  }

  void Ride(const std::string& map) {
    Load("MotocrossGarage");
    Do({"start-ride", map});
    Do({"autopilot", "on"});
  }

  // Returns as the gate drops, with the field in front of the camera.
  void Race() {
    Ride("Motocross2");
    Do({"wait-until", "RaceEngine", "MotoRaceBeh.Race_Start", "==", "true"});
  }

  void DrawFrame() {
    RunFrame([this] {
      world().Use<Renderer>().Draw();
      world().Use<Renderer>().Present();
    });
  }

  // Returns when the picture is on the screen.
  void ShowFrame() {
    DrawFrame();
    world().Use<Renderer>().Finish();
  }

  // The wall time of each of a run of frames, after some to warm up.
  std::vector<double> DrawnFrames(float game_seconds) {
    const int count = std::max(2, RoundToInt(game_seconds * length_ * kFramesASecond));
    for (int i = 0; i < count / 20 + 1; ++i) DrawFrame();
    std::vector<double> times;
    for (int i = 0; i < count; ++i) times.push_back(Timed([this] { DrawFrame(); }));
    return times;
  }

  // Wall time for a second of the game, with nothing drawn.
  double CostOfASecond() {
    std::vector<double> times;
    for (int i = 0; i < 1 + 60 * length_; ++i) times.push_back(Timed([this] { Wait(1); }));
    return Median(times);
  }

 private:
  float length_;
};

double Simulation(const Trial& trial) {
  Session session(trial, kLow);
  session.Race();
  return 1 / session.CostOfASecond();
}

double PicturesASecond(const Trial& trial, int detail) {
  Session session(trial, detail);
  session.Race();
  return 1 / Median(session.DrawnFrames(15));
}

double Hitch(const Trial& trial) {
  Session session(trial, kLow);
  session.world().Use<Preferences>().SetInt(graphics_keys::kRuts, 1);
  session.Ride("KMotocross1");
  session.Wait(3);
  const std::vector<double> frames = session.DrawnFrames(30);
  return Percentile(frames, 0.99) / Median(frames);
}

double FirstFrame(const Trial& trial) {
  Session session(trial, kLow);
  session.ShowFrame();
  return Now() - trial.launched_at;
}

// From the request to the first picture with the bike in it.
double MapLoad(const Trial& trial) {
  Session session(trial, kLow);
  session.Load("MotocrossGarage");
  session.DrawFrame();
  const auto maps = session.world().resources().FindMarkup("Tables/Maps");
  double slowest = 0;
  for (size_t i = 0; i < maps->children.size() * trial.length; ++i) {
    slowest = std::max(slowest, Timed([&] {
                         session.Load(maps->children[i].Get("scene"));
                         session.WaitFor("bike", 5,
                                         [&] { return static_cast<bool>(FindLocalBike(session.world())); });
                         session.ShowFrame();
                       }));
    session.Load("MotocrossGarage");
  }
  return slowest;
}

double Memory(const Trial& trial) {
  Session session(trial, kLow);
  session.Load("MotocrossGarage");
  session.Wait(3);
  session.DrawFrame();
  session.Race();
  for (int second = 0; second < 60 * trial.length; ++second) {
    session.Wait(1);
    session.DrawFrame();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The newcomers are spread round the course.
void AddRivals(World& world, int count) {
  const Ref<Rail> rail = world.FindFirst<Rail>();
  const Asset<Template> rival = world.resources().Load<Template>("Race/Modes/Rival");
  for (int i = 0; i < count; ++i) {
    const int gate = i * rail->CheckPoints.Count() / count;
    const Vec3 place = rail->Gate(gate).position();
    world.Instantiate(*rival,
                      {.position = place, .rotation = Quat::Look(rail->Gate(gate + 1).position() - place)});
  }
}

double Scaling(const Trial& trial) {
  Session session(trial, kLow);
  session.Race();
  session.Do({"autopilot", "on", "0.8"});  // Slowly enough that the race outlasts both measurements.
  const double with_eight = session.CostOfASecond();
  AddRivals(session.world(), 24);
  return session.CostOfASecond() / with_eight;
}

// The editor, sculpting a terrain of 513 x 513 samples with the mouse held down and moving: a frame's wall
// time.
double SculptFrame(const Trial& trial) {
  Session session(trial, kLow);
  session.Load("LE_ExampleEditor");
  session.Wait(3);
  for (const char* field : {"Width", "Length"}) {
    session.Do({"click", field});
    session.Do({"key", "press", "Backspace"});
    session.Do({"key", "press", "Backspace"});
    session.Do({"key", "press", "Backspace"});
    session.Do({"type", "1000"});
  }
  session.Do({"click", "Create terrain"});
  session.Do({"drag-to", "Strength/Slider", "0.14,0.36"});
  session.Do({"mouse", "down", "0.6,0.5"});
  Input& input = session.world().Use<Input>();
  std::vector<double> times;
  const int count = std::max(2, RoundToInt(10 * trial.length * kFramesASecond));
  for (int i = 0; i < count; ++i) {
    const Vec2 at = input.mouse_position() + Vec2(i % 40 < 20 ? 2 : -2, 0);
    input.Post(MouseMoveEvent{at});
    times.push_back(Timed([&] { session.DrawFrame(); }));
  }
  session.Do({"mouse", "up"});
  return Median(times) * 1000;
}

// The mod browser showing a page of 500 tiles, their pictures in place: a frame's wall time.
double ModsPageFrame(const Trial& trial) {
  Session session(trial, kLow);
  session.InGarageWithModTermsAccepted();
  session.Do({"click", "Mods"});
  session.Do({"click", "Browse mods"});  // 1,200 mods in twelve blocking requests, and 500 tiles.
  const Ref<Object> tiles = session.world().FindFirst<ModBrowser>(Search::kHiddenToo)->Browser_List_View_UI;
  const auto loading = [&] {
    for (int i = 0; i < tiles->ChildCount(); ++i)
      if (tiles->Child(i).Get<Mod_UI_item>()->Loading_UI->active_self()) return true;
    return false;
  };
  for (const double end = Now() + 60 * trial.length + 5; loading() && Now() < end;) session.RunFrames();
  return Median(session.DrawnFrames(5)) * 1000;
}

// The click that opens the mod browser: its twelve blocking requests for 1,200 mods and its 500 tiles.
double ModsPageOpen(const Trial& trial) {
  Session session(trial, kLow);
  session.InGarageWithModTermsAccepted();
  session.Do({"click", "Mods"});
  return Timed([&] {
    session.Do({"click", "Browse mods"});
    session.DrawFrame();
  });
}

// How long the scan of the installed mods holds the garage with twenty of them, each of which it asks the mod
// service about; with the service stalled, the first question waits out its time and the rest are not asked.
double ModsScan(const Trial& trial, bool stalled) {
  Session session(trial, kLow);
  session.InGarageWithModTermsAccepted();
  World& world = session.world();
  ModBrowser& browser = *world.FindFirst<ModBrowser>(Search::kHiddenToo);
  // The catalogue's first mods but its broken ones, which would not install.
  std::vector<int> ids;
  for (int id = 1001; std::ssize(ids) < std::clamp(RoundToInt(20 * trial.length), 2, 20); ++id) {
    if (id < 1016 || id > 1019) ids.push_back(id);
  }
  for (const int id : ids) browser.GetModfilesDataByModId(id);
  const auto downloading = [&] {
    return std::ranges::any_of(ids, [&](int id) { return browser.IsDownloading(id); });
  };
  for (int frames = 0; frames < 6000 && downloading(); ++frames) {
    world.Use<Http>().WaitForReplies(0.05f);
    session.RunFrames();
  }
  if (stalled) session.Do({"stall-services"});
  ModManager& mods = *world.FindFirst<ModManager>(Search::kHiddenToo);
  return Timed([&] { mods.DeleteInstantModBrButtons(); });
}

// A level of three paints and 500 objects on a terrain of 513 x 513 samples.
struct BigLevel {
  explicit BigLevel(Session& session) : world(session.world()) {
    session.Load("LE_ExampleEditor");
    session.Wait(1);
    config = world.FindFirst<LE_ConfigTerrain>();
    auto data = MakeAsset<TerrainData>(
        513, Vec3(1000, 250, 1000), 512,
        std::vector<TerrainLayer>{config->LayerOf(0), config->LayerOf(1), config->LayerOf(3)});
    LE_LogicTerrain::CreateOrRecycleTerrain(world, *config, data);
    const char* paths[] = {"Objects/Ramps/Ramp", "Objects/Nature/Pine", "Objects/Track/Bale",
                           "Objects/Nature/Rock"};
    for (int i = 0; i < 500; ++i) {
      Object& made = world.Instantiate(*world.resources().Load<Template>(paths[i % 4]),
                                       {.position = Vec3(i % 25 * 30 - 360, 0, i / 25 * 30 - 300)});
      made.SetName(paths[i % 4]);
    }
    session.Wait(0.1f);
  }
  LE_LevelBlocks Save() const {
    return {LE_SaveLoad::SaveCurrentLevelDataToByteArray(world, *config),
            LE_SaveLoad::SaveCurrentLevelMetaToByteArray(nullptr)};
  }
  World& world;
  Ref<LE_ConfigTerrain> config;
};

double LevelSave(const Trial& trial) {
  Session session(trial, kLow);
  const BigLevel level(session);
  return Timed(
      [&] { ExampleGame_LoadSave::SaveByFileName(level.world, "TrackEditor/Big.zavadvmap", level.Save()); });
}

double LevelLoad(const Trial& trial) {
  Session session(trial, kLow);
  const BigLevel level(session);
  ExampleGame_LoadSave::SaveByFileName(level.world, "TrackEditor/Big.zavadvmap", level.Save());
  return Timed([&] {
    const auto blocks = ExampleGame_LoadSave::LoadByFileName(level.world, "TrackEditor/Big.zavadvmap");
    LE_SaveLoad::LoadLevelDataFromByteArray(level.world, blocks->m_data, *level.config, true);
  });
}

double LevelSize(const Trial& trial) {
  Session session(trial, kLow);
  const BigLevel level(session);
  ExampleGame_LoadSave::SaveByFileName(level.world, "TrackEditor/Big.zavadvmap", level.Save());
  const auto text = ReadWholeFile(session.world().Use<DataFolder>().PathOf("TrackEditor/Big.zavadvmap"));
  return text ? text->size() / 1048576.0 : 0;
}

constexpr Figure kFigures[] = {
    {"simulation", "x", Simulation},
    {"fps_low", "fps", [](const Trial& trial) { return PicturesASecond(trial, kLow); }},
    {"fps_high", "fps", [](const Trial& trial) { return PicturesASecond(trial, kHigh); }},
    {"hitch", "x", Hitch},
    {"first_frame", "s", FirstFrame},
    {"map_load", "s", MapLoad},
    {"memory", "MiB", Memory},
    {"scaling", "x", Scaling},
    {"signed_login", "ms", SignedLogin},
    {"poll_of_50", "ms", PollOfFifty},
    {"editor_sculpt_frame", "ms", SculptFrame},
    {"mods_page_open", "s", ModsPageOpen},
    {"mods_page_frame", "ms", ModsPageFrame},
    {"mods_scan", "s", [](const Trial& trial) { return ModsScan(trial, false); }},
    {"mods_scan_stalled", "s", [](const Trial& trial) { return ModsScan(trial, true); }},
    {"editor_level_save", "s", LevelSave},
    {"editor_level_load", "s", LevelLoad},
    {"editor_level_file", "MiB", LevelSize},
    {"room_bike_stream", "B/s", BikeStream},
    {"room_copy_delay", "ms", CopyDelay},
};

}  // namespace

std::span<const Figure> Figures() { return kFigures; }

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace zav::bench
