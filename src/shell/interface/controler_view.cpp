/*
 * Poses the pad once a frame. Each trigger angle glides between rest and held according to its
 * flag, and each stick angle is read afresh from two input axes. Both helpers apply the stored
 * angle first and then work out the next one, so the picture runs one frame behind the input.
 */
#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace zav {

// The gamepad of the controls screen, whose sticks and triggers move with the player's.
class Controler_View : public Component {
 public:
  // Also the released pose of a trigger: MoveTrigger eases x back to the same -90.
  static constexpr Vec3 kRest{-90, 0, 0};

  Ref<Object> LT, RT, L_analog, R_analog;
  bool LT_p = false, RT_p = false;  // The trigger is held.
  Vec3 LT_Angles = kRest, RT_Angles = kRest, L_Analog_Angles = kRest, R_Analog_Angles = kRest;  // Degrees.
  float speed = 4;

  void LT_Press(bool act) { LT_p = act; }

  void OnFrame() override {
    MoveTrigger(*LT, LT_Angles, LT_p);
    MoveTrigger(*RT, RT_Angles, RT_p);
    MoveStick(*L_analog, L_Analog_Angles, "Vertical_Player0", "Steering_Player0");
    MoveStick(*R_analog, R_Analog_Angles, "LeaningBike_Player0", "LeaningBike_Vertical_Player0");
  }

 private:
  void MoveTrigger(Object& trigger, Vec3& angles, bool held) const {
    trigger.SetLocalEuler({angles.x, 0, 0});
    // Held pulls 20 degrees away from rest. Unscaled time keeps the trigger moving while the game
    // is paused.
    Ease(angles.x, held ? -70 : -90, speed, clock().unscaled_delta);
  }

  void MoveStick(Object& stick, Vec3& angles, const char* about_x, const char* about_y) const {
    constexpr float kTravel = 14;  // Degrees.
    stick.SetLocalEuler(angles);
    angles.x = Use<Input>().Axis(about_x) * kTravel;
    // Opposite in sign to x: an axis at 0.5 gives 7 degrees about x but -7 about y.
    angles.y = Use<Input>().Axis(about_y) * -kTravel;
  }
};
ZAV_COMPONENT(Controler_View) {
  ZAV_FIELDS(LT, RT, L_analog, R_analog, LT_p, RT_p, LT_Angles, RT_Angles, L_Analog_Angles, R_Analog_Angles,
             speed);
  ZAV_ACTIONS(LT_Press);
}

// Marks the controls screen.
class Controler_Config : public Component {};
ZAV_COMPONENT(Controler_Config) {}

}  // namespace zav
