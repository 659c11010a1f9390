#pragma once

#include <array>

#include "platform/physics/wheel.h"

namespace zav {

class Material;
class ParticleEmitter;
class Picture;
class Ride;
class TrailRenderer;

// The tyres of a bike, beside its Ride: their grip on each surface, their bumping over dirt, and their look.
// Wear and dirt change only the look.
class TireWhear_test : public Component {
 public:
  // These index the temperatures, smoke and skid marks. The wheels and their radii are the other way round.
  static constexpr int kFront = 0;
  static constexpr int kRear = 1;
  // Extremum slip and value, asymptote slip and value, stiffness.
  using GripTargets = std::array<float, 5>;

  bool Dirt = true;  // It is on loose ground.
  int tire_id = 0;   // 0 is for dirt, 1 for tarmac.
  bool SlipperyDirt = false;
  float Default_TireStifness = 0;
  float Default_BrakesStifness = 0;
  float TireStifness = 0;  // These two are added by tuning.
  float BrakesStifness = 0;
  float AfterStifness = 0;                  // The default, with the bonus for the right kind of tyre.
  float tireoverspin = 0;                   // Rear slip while the wheel spins.
  float tireoverspin_stifness_Asphalt = 0;  // How much that loosens the rear.
  float tireoverspin_stifness_Dirt = 0;
  std::array<float, 2> TireTemp{30, 30};
  float transitionSpeed = 5;  // Rate at which grip follows its targets.
  GripTargets Forward_Tarmac{0.3f, 0.5f, 0.2f, 0.5f, 0.95f};
  GripTargets SideWays_Tarmac{0.35f, 1.2f, 2.15f, 1, 6};
  GripTargets Forward_Dirt{0.25f, 0.4f, 0.5f, 0.5f, 0.7f};
  GripTargets SideWays_Dirt{0.7f, 3, 2, 0.6f, 1.25f};
  GripTargets Forward_Tarmac_Front{};
  GripTargets SideWays_Tarmac_Front{};
  GripTargets Forward_Dirt_Front{0.4f, 0.25f, 0.5f, 0.5f, 1.2f};
  GripTargets SideWays_Dirt_Front{0.5f, 2, 1.6f, 0.4f, 1.3f};
  FrictionCurve forwardFriction, sidewaysFriction;
  FrictionCurve forwardFrictionFront{0, 0, 0, 0, 0}, sidewaysFrictionFront{0, 0, 0, 0, 0};

  // Dirt is made rough by letting the wheels' radii wander.
  std::array<Ref<Wheel>, 2> WheelColl;  // Rear, front.
  std::array<float, 2> WheelRadius_Default{};
  std::array<float, 2> RandomNum{0.71f, 0.71f};  // The radii that they are heading for.
  float TireForceBlop = 0;                       // Taken off those.
  float BumpingForce = 0;                        // The front one, for the rider.

  float amount = 0;                    // Wear, 0..0.99.
  float Dirt_amount = 0;               // Dirt, -0.99..0.
  float AmountSwap = 0;                // Which of the two shows.
  List<Asset<Material>> Tire1, Tire2;  // By kind.
  List<Asset<Material>> BikeMainMat;
  Asset<Picture> RoadTexture, DirtTexture;
  std::array<bool, 2> TireEmit{};
  std::array<float, 2> EmitAmount{};  // Slip when the tyre last smoked.
  std::array<Ref<ParticleEmitter>, 2> Tire_Smoke;
  Asset<Material> Tire_Smoke_Material;
  std::array<Ref<TrailRenderer>, 2> TireSkidG;
  Ref<TrailRenderer> Dirt_trail_rear;

  void changeWear(float amountf) { amount = amountf; }
  void changeType(bool ch_D) { Dirt = ch_D; }
  // For the materials' "DirtAmount": 1.5 is clean.
  float Cleanliness() const { return 1.5f - 1.5f * std::abs(Dirt_amount); }

  void OnCreate() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  void BlendGrip();
  void Blend(FrictionCurve& curve, GripTargets target, const GripTargets& change) const;
  void ShowSmoke();
  void ShowWear();
  void ShowTrails();
  void ReadWearKeys();

  Ref<Ride> ride_;
};

}  // namespace zav
