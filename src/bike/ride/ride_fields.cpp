/*
 * Lists the fields and actions of Ride for the component macros, grouped by concern much as the
 * state structs are. The names must match the members exactly, so renaming a member means changing
 * its entry here too. Working values that the code derives as it runs are largely left out.
 */
#include "bike/ride/ride.h"
#include "garage/catalogue/bike_data.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Ride) {
  // Airborne, RiderDown and speed are called as functions elsewhere in Ride, so this group mixes
  // computed values with plain fields.
  ZAV_FIELDS(Bike_Data, ModelName, ModelName2, AI, Ride_Enabled, cockpit, kmh, RespawnAt, Rider, OnAirCol,
             BackWheel, FrontWheel, physicsForces, storeDuration, Engine_Rpm_static, normalizedX, roll, speed,
             Airborne, RiderDown);
  ZAV_FIELDS(Player_Control, frameskip, Simulation, TouchControlls_Bool, AI_Steering, AI_SideLeaning,
             acceleration, AccelerationFloat_Speed, Accelerate, brake, frontbraking, clutch, SteerAngle,
             BikeAngle, SnapTransf, lights);
  // Engine_Power, Engine_brake, Warming and extra_Acc are not listed; they are running state
  // rather than set-up.
  ZAV_FIELDS(Strokes, Engine_cc, Engine_Hp, Engine_Default_Hp, PowerMultiply, powerCurve,
             Engine_Max_Power_RPM, Engine_IdleRpm, Engine_MaxRpm, Engine_limiter, Engine_limiter_Speed,
             GearRation, GearEchange, Automatic, semimanual, Engine_Switch, EngineSwitchsound,
             PrepearedForRace, Engine_Rpm, Visual_Rpm, Gear, GearDiameter, netrual);
  ZAV_FIELDS(Brake_Setting, Front_Brake_Setting, WheelSize, BrakeAssist, abs, abs_deadzone, tcs, tcs_deadzone,
             TireEffectParticle, brakePower, FbrakePower, abs_help, tcs_help, Wheel_Spin);
  ZAV_FIELDS(Steer, MaxSteeringAngle, steering_speed, steering_leaning_speed, peakDecaySpeed, SteeringSoft,
             LeaningSoft, LeaningSideToAnim);
  ZAV_FIELDS(AsistedAirControl, AdvancedFree, fallstabilize, fallstabilize_amount, interval,
             live_whip_edit_lean, live_whip_edit_rotate, live_whip_edit_drop, whipFlipDelay,
             whipFlipBlendTime, BikeRawAngle, timertosnap);
  ZAV_FIELDS(BackWheel_Obj, FrontWheel_Obj, FrontSpringFollow_Obj, RearSpringFollow_Obj, WheelDummy,
             springoffset, SpringPosition, SpringToAnim);
  // Distortion_S, tempPitch and swap_eng_exh_snd are absent because the sound methods work them
  // out again as they run.
  ZAV_FIELDS(Sound_Engine, Sound_Engine2, Sound_Exhaust, Wind, Sound_Tire, Extra_Audio, Chain_Audio,
             RpmSoundDef, Exhaust_Dec, audioswitchclip, AsphaltSkid_Sound, DirtSkid_Sound,
             DirtSkid_Roll_Sound, Chain_Dirt, Chain_Asphalt, Pitch, loop, Southing_limiter, Exhaust_Dec_bool,
             frontlight, FrontLightMat, RearLightMat);
  // These are methods, not fields. GearChange takes a direction and CameraChangeTo a mode, while
  // CameraChanges needs no argument.
  ZAV_ACTIONS(Reset, GearChange, CameraChanges, CameraChangeTo);
}

}  // namespace zav
