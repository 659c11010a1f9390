#include "bike/ride/ride.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/wheel.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"

namespace zav {

// The roller under the rear wheel, which reads the bike's power from how fast it is turned.
class dynomachine : public Component {
 public:
  static constexpr float kPowerPerSpin = 2.7f;  // For each radian a second.
  static constexpr float kRunSeconds = 5;

  float power = 0, powerpeek = 0;
  Ref<Object> cylinder;
  Ref<Wheel> BikeBCWheel;
  Ref<Text> power_label, peak_label;

  void OnFirstFrame() override {
    ride_ = world().FindWithTag("Bike")->Get<Ride>();
    BikeBCWheel = ride_->BackWheel->Get<Wheel>();
  }

  // The engine is kept off in the garage, so the machine works the wheel itself. Power is shown doubled.
  void OnStep() override {
    run_left_ = std::max(0.0f, run_left_ - dt());
    const float full_spin = 2 * ride_->Engine_Hp / kPowerPerSpin;
    const float wanted = run_left_ > 0 ? full_spin * SmoothStep(kRunSeconds, 1.5f, run_left_) : 0;
    constexpr float kTorquePerSpin = 60;
    BikeBCWheel->brake_torque = 0;
    BikeBCWheel->motor_torque = (wanted - Spin()) * kTorquePerSpin;
  }

  void OnFrame() override {
    power = std::abs(Spin()) * kPowerPerSpin;
    powerpeek = std::max(powerpeek, power);
    cylinder->Rotate({0, 0, Degrees(Spin()) * dt()});
    power_label->text = fmt::format("{:.0f}", power);
    peak_label->text = fmt::format("{:.0f}", powerpeek);

    SoundSource& engine = *Get<SoundSource>();
    engine.pitch = 0.35f + 0.45f * power / ride_->Engine_Hp;
    engine.EaseVolume(run_left_ > 0 ? 0.5f : 0, 4);
  }

  void Run() {
    run_left_ = kRunSeconds;
    Get<SoundSource>()->clip = ride_->RpmSoundDef[1];
    Get<SoundSource>()->KeepPlaying();
  }

 private:
  float Spin() const { return Radians(BikeBCWheel->rpm() * 360 / 60); }

  Ref<Ride> ride_;
  float run_left_ = 0;  // Seconds.
};

ZAV_COMPONENT(dynomachine) {
  ZAV_FIELDS(power, powerpeek, cylinder, power_label, peak_label);
  ZAV_ACTIONS(Run);
  type.Order(10);  // After the bike, which holds a parked wheel still.
}

}  // namespace zav
