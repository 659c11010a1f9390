#include "bike/ride/ride.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"

namespace zav {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr float kNeedleRate = 5;

}  // namespace

// Beside a Ride: its dashboard, either a speedometer needle or a display with a rev needle. Both sweep once
// when the engine is switched on.
class SpeedometerModel : public Component {
 public:
  int speedoint = 0;  // 0 for the needle alone.
  Ref<Object> SpeedoRot;
  List<Ref<Text>> Koso_Gear;
  Ref<Text> Koso_kmh;
  Asset<Material> Koso_limiter;
  Asset<Material> Koso_LedMat;          // The backlight.
  List<Ref<SpriteRenderer>> Koso_icon;  // Lights, three warnings, neutral.
  bool Speedotest = false;              // The sweep is due.

  void OnFrame() override {
    if (!SpeedoRot) return;
    const Ride& ride = *Get<Ride>();
    Vec3 angles = SpeedoRot->local_euler();
    if (!ride.Engine_Switch) Speedotest = true;
    speedoint == 0 ? ShowNeedle(ride, angles.y) : ShowDisplay(ride, angles.z);
    SpeedoRot->SetLocalEuler(angles);
  }

 private:
  void ShowNeedle(const Ride& ride, float& angle) {
    if (!ride.Engine_Switch) {
      angle = 0;
      return;
    }
    EaseAngle(angle, Speedotest ? 160 : ride.kmh, kNeedleRate, dt());
    if (SignedDegrees(angle) > 150) Speedotest = false;
  }

  void ShowDisplay(const Ride& ride, float& angle) {
    const bool on = ride.Engine_Switch;
    const bool testing = on && Speedotest;
    const auto lamp = [&](bool lit, Color color) { return testing || (on && lit) ? color : kBlack; };
    Koso_LedMat->SetColor(lamp(true, kWhite));
    Koso_limiter->SetColor(lamp(ride.Visual_Rpm > ride.Engine_limiter - 1500, kRed));
    Koso_icon[0]->color = lamp(ride.lights, kBlue);
    for (int i = 1; i <= 3; ++i) Koso_icon[i]->color = lamp(false, kRed);
    Koso_icon[4]->color = lamp(ride.Gear == 0, kGreen);
    Koso_Gear[0]->text = !on ? "" : testing ? "8" : ride.Gear == 0 ? "n" : std::to_string(ride.Gear);
    Koso_kmh->text = !on ? "" : testing ? "888" : std::to_string(std::abs(RoundToInt(ride.kmh)));

    angle = on ? LerpAngle(angle, testing ? 150 : ride.Visual_Rpm / 100, kNeedleRate * dt()) : 0;
    if (SignedDegrees(angle) > 149) Speedotest = false;
  }
};

ZAV_COMPONENT(SpeedometerModel) {
  ZAV_FIELDS(speedoint, SpeedoRot, Koso_Gear, Koso_kmh, Koso_limiter, Koso_LedMat, Koso_icon, Speedotest);
}

// On a needle: makes it the one that the bike's dashboard moves.
class SetSpeedoTick : public Component {
 public:
  int id = 0;
  Ref<Object> bikescript;

  void OnFirstFrame() override {
    const Ref<Ride> own = object().GetInParents<Ride>();
    bikescript = own ? own->object() : world().FindWithTag("Bike");
  }

  void OnFrame() override {
    const Ref<SpeedometerModel> dashboard = bikescript ? bikescript->Get<SpeedometerModel>() : nullptr;
    if (!dashboard) return;
    dashboard->SpeedoRot = object();
    dashboard->speedoint = id;
  }
};

ZAV_COMPONENT(SetSpeedoTick) { ZAV_FIELDS(id); }

// A bare speed readout on a bike.
class SpeedoDirt : public Component {
 public:
  Ref<Text> KmhMesh;

  void OnFrame() override {
    if (const Ref<Ride> ride = object().root().Get<Ride>())
      KmhMesh->text = std::to_string(RoundToInt(ride->kmh));
  }
};

ZAV_COMPONENT(SpeedoDirt) { ZAV_FIELDS(KmhMesh); }

}  // namespace zav
