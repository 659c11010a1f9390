#pragma once

#include <string>

#include "platform/math/curve.h"
#include "platform/scene/component.h"

// The fields of Ride, by concern. Others read and write them freely; Ride acts on them in its next step or
// frame.
namespace zav {

class Light;
class Material;
class ParticleEmitter;
class Sound;
class SoundSource;
class Wheel;

// What the rider asks for, whoever that is.
struct RideControls {
  int Player_Control = 0;   // The number at the end of the axis names.
  int frameskip = 3;        // A computer rider's wishes are read in every such frame.
  bool Simulation = false;  // The second mapping of keys and pad, with the side lean on the right stick.
  bool TouchControlls_Bool = false;  // The touch screen was used last.
  float AI_Steering = 0;             // -1..1
  float AI_SideLeaning = 0;

  float acceleration = 0;  // Throttle, 0..1.
  float AccelerationFloat_Speed = 54;
  bool Accelerate = false;    // The throttle is allowed; not during a semi-manual shift.
  float brake = 0;            // Front brake torque.
  bool frontbraking = false;  // The rear (foot) brake, despite the name.
  float clutch = 0;           // 1 is pulled in.
  float SteerAngle = 0;       // Degrees.
  Vec3 BikeAngle;             // Side lean (negative is right), weight forward, side lean in the air.
  float BikeLeanAmount = 2.6f;
  float ExtraBikeLeanAmount = 0;
  bool SnapTransf = false;  // Keep the bike's pitch to the ground.
  bool lights = false;
};

// All engine speeds are rpm.
struct RideDrive {
  int Strokes = 4;  // Changes only the sound.
  float Engine_cc = 0;
  float Engine_Hp = 0;
  float Engine_Default_Hp = 0;  // Before tuning.
  float PowerMultiply = 0;
  Curve powerCurve;                // Share of the torque, over engine speed / limiter.
  float Engine_Max_Power_RPM = 1;  // Speed of the rear wheel at which no torque is left.
  float Engine_IdleRpm = 0;
  float Engine_MaxRpm = 1;
  float Engine_limiter = 1;
  float Engine_limiter_Speed = 0;  // 0 for a hard limiter, else it bounces.
  List<float> GearRation;          // Rises with the gear; entry 0 is for neutral.
  float GearEchange = 0;           // Share by which tuning lengthens every gear.
  bool Automatic = false;          // Clutch and shifts.
  bool semimanual = false;         // Only the clutch.

  bool Engine_Switch = false;      // Starting or running.
  bool EngineSwitchsound = false;  // The starter has yet to finish.
  bool PrepearedForRace = false;   // At a start line: the automatic clutch stays pulled.
  float Engine_Rpm = 0;
  float Visual_Rpm = 0;    // For gauges and sound.
  float Engine_Power = 0;  // Torque for the next step.
  float Engine_brake = 0;  // Torque against the wheel at the limiter.
  float Warming = 0;       // It is warm from 10.
  float extra_Acc = 0;     // Throttle added while it is cold.
  int Gear = 0;
  float GearDiameter = 0;         // The present gear's ratio.
  float netrual = 0;              // 1 while the drive line is open.
  float downshift_halt_time = 0;  // Seconds spent below the speed for a downshift.
  Ref<Wheel> Wheel_f;             // The driven, rear wheel.
};

// Slip is the speed of a tyre's tread less that of the bike, in u/s.
struct RideBrakes {
  float Brake_Setting = 0;        // Most front brake torque.
  float Front_Brake_Setting = 0;  // Most rear brake torque, despite the name.
  float WheelSize = 1;            // Wheel rpm for each u/s.
  bool BrakeAssist = true;
  bool abs = false;
  float abs_deadzone = 0;  // Front slip that ABS puts up with.
  bool tcs = false;
  float tcs_deadzone = 9;  // Rear slip that traction control puts up with.
  Ref<ParticleEmitter> TireEffectParticle;

  float brakePower = 0;   // Front brake torque.
  float FbrakePower = 0;  // Rear brake torque.
  bool abs_help = false;  // ABS is acting.
  bool tcs_help = false;
  bool Wheel_Spin = false;  // The rear wheel spins at full throttle.
  bool wheeloverspin = false;
  bool SideSlipping = false;
};

// Angles are degrees.
struct RideSteering {
  List<Ref<Object>> Steer;  // The two objects that turn with the bars.
  float MaxSteeringAngle = 40;
  float steering_speed = 2.5f;  // Easing rates.
  float steering_leaning_speed = 5.2f;

  float SteeringSoft = 0;
  float extraslowsteering = 0;
  float Directional = 0;         // From where the bike points to where it goes.
  float shaking = 0;             // Of the bars.
  float steeringandshaking = 0;  // The bars' angle as it is shown.
  Vec3 smoothedGroundTilt;
  float peakUnevenness = 1;  // The greatest tilt of late.
  float peakDecaySpeed = 0.5f;
  float LeaningSoft = 0;         // Weight forward, eased.
  float BikeAngle_x_smooth = 0;  // Side lean, eased once
  float smoothleaninginput = 0;  // and twice.
  float LeaningSideToAnim = 0;   // The bike's roll / 80.
};

// How the bike is held upright, leaned and steered through the air. A rotation of all zeroes is "none".
struct RideAttitude {
  bool AsistedAirControl = true;
  bool AdvancedFree = false;  // It waits longer in the air before it lines up with the ground.
  bool fallstabilize = true;
  float fallstabilize_amount = 4;
  float interval = 10;               // Frames between the nudges of the wheelie help and the air stabiliser.
  float live_whip_edit_lean = 1.2f;  // Degrees a step.
  float live_whip_edit_rotate = 1.9f;
  float live_whip_edit_drop = -0.2f;
  float whipFlipDelay = 0.5f;      // Seconds until a whip twists back,
  float whipFlipBlendTime = 0.5f;  // and how long the change takes.

  Vec3 BikeRawAngle;                    // The bike's Euler angles.
  Quat Instant_SnapRot = Quat::None();  // The bike, lined up with the ground below it.
  Quat SnapRot = Quat::None();          // The same, but only well into a flight.
  Vec3 SnapRotEuler;
  Vec3 Instant_SnapRotEuler;
  Vec3 Bike_Riding_Snap;
  float timertosnap = 0;  // Seconds in the air.
  float timertosnap_ground = 0;
  float reset_and_snap = 0;           // Seconds of flight until SnapRot is set.
  float limit_snap = 0;               // Where both timers stop.
  Quat Temprot = Quat::None();        // This step's target.
  Quat FinalRotation = Quat::None();  // The target, eased.
  float dir_correction_slip = 0;      // Yaw that catches a slide.
  bool Wheelie_help = false;
  float tempwheelie = 0;  // Torque of the weight shift.
  bool isWhipping = false;
  float whipTimer = 0;
  bool SpringJumpForce = false;       // This flight has had its take-off push.
  bool SmoothFall_Bool = false;       // Asks for one soft-landing push.
  bool AccDecInAirStabilize = false;  // Asks for one nudge of the pitch:
  bool AccDecdirection = false;       // nose up if set.
};

struct RideSuspension {
  Ref<Object> BackWheel_Obj;  // Hangs from the hub, which slides in its own parent.
  Ref<Object> FrontWheel_Obj;
  Ref<Object> FrontSpringFollow_Obj;  // The fork's slider.
  Ref<Object> RearSpringFollow_Obj;   // The swingarm.
  List<Ref<Object>> WheelDummy;       // Stand-ins that are hidden at set-up.
  Vec3 springoffset;                  // Where the fork's slider would be with no extension.
  Vec2 SpringPosition;                // Front and rear; only the ruts read it.

  Vec3 def_backwheel_pivot_pos;
  Vec3 def_frontwheel_pivot_pos;
  float SpringToAnim = 0;          // Positive while the rear is compressed.
  float wheeldumppitch = 0;        // By which that lowers the engine's note.
  float finalY = -4;               // The fork's extension.
  float springextraposweight = 0;  // Dive.
  float acc_force = 0.1f;          // Squat.
};

struct RideSounds {
  Ref<SoundSource> Sound_Engine;  // Also plays the starter.
  Ref<SoundSource> Sound_Engine2;
  Ref<SoundSource> Sound_Exhaust;
  Ref<SoundSource> Wind;
  Ref<SoundSource> Sound_Tire;
  Ref<SoundSource> Extra_Audio;
  Ref<SoundSource> Chain_Audio;
  List<Asset<Sound>> RpmSoundDef;  // Idle, high, exhaust, engine.
  List<Asset<Sound>> Exhaust_Dec;  // Pops.
  Asset<Sound> audioswitchclip;    // The starter.
  Asset<Sound> AsphaltSkid_Sound, DirtSkid_Sound, DirtSkid_Roll_Sound;
  Asset<Sound> Chain_Dirt, Chain_Asphalt;
  float Pitch = 1;
  bool loop = false;              // The engine clips hold their own revs, so their pitch is fixed.
  bool Southing_limiter = true;   // The limiter is heard to cut.
  bool Exhaust_Dec_bool = false;  // A pop is due.
  Ref<Light> frontlight;
  Asset<Material> FrontLightMat, RearLightMat;

  float Distortion_S = 0;
  float tempPitch = 1;         // A two-stroke's note, eased.
  float swap_eng_exh_snd = 0;  // Volume moved from the first engine layer to the second, inside the helmet.
};

}  // namespace zav
