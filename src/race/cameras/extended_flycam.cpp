/*
 * Adds the pointer's motion to a stored heading and pitch, rebuilds the rotation from them, and
 * then moves the object along its axes. Activation locks the pointer and deactivation frees it,
 * both through ShowCursor, which keeps cursorVisible and the device in step.
 */
#include "race/cameras/extended_flycam.h"

#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "race/cameras/pointer_motion.h"

namespace zav {

ZAV_COMPONENT(ExtendedFlycam) {
  ZAV_FIELDS(cameraSensitivity, climbSpeed, normalMoveSpeed, slowMoveFactor, fastMoveFactor, rotationX,
             rotationY, cursorVisible);
}

void ExtendedFlycam::OnFrame() {
  const Input& input = Use<Input>();
  const Vec2 turn = PointerMotion(input) * cameraSensitivity * dt();
  rotationX += turn.x;
  rotationY = Clamp(rotationY + turn.y, -90, 90);
  // Set whole from the two totals, so no roll can build up as it would from many small turns.
  object().SetLocalEuler({-rotationY, rotationX, 0});

  const float climb = climbSpeed * (input.Held(Key::kQ) - input.Held(Key::kE));
  object().Translate(Vec3(Speed() * input.Axis("Horizontal"), climb, Speed() * input.Axis("Vertical")) *
                     dt());
  if (input.Pressed(Key::kEnd)) ShowCursor(!cursorVisible);
}

float ExtendedFlycam::Speed() const {
  const Input& input = Use<Input>();
  // Shift is tested first and wins when both are held: by default 30 with shift, 2.5 with control
  // alone.
  if (input.Held(Key::kLeftShift) || input.Held(Key::kRightShift)) return normalMoveSpeed * fastMoveFactor;
  if (input.Held(Key::kLeftCtrl) || input.Held(Key::kRightCtrl)) return normalMoveSpeed * slowMoveFactor;
  return normalMoveSpeed;
}

void ExtendedFlycam::ShowCursor(bool visible) {
  cursorVisible = visible;
  Use<Device>().pointer_locked = !visible;
}

}  // namespace zav
