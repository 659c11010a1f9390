#pragma once

#include <array>

#include "platform/scene/component.h"

namespace zav {

class Pager;
class Picture;
class Sound;
class SoundSource;
class Text;

// The photo camera, and its controls. It runs on real time, so it works while the game is paused.
class photomode : public Component {
 public:
  static constexpr int kNoFilter = 2;

  Ref<Object> OG_Camera;  // The ride's camera.
  Ref<Object> Replay_Camera;
  Ref<Object> MainCamera;  // Switched off meanwhile.
  Ref<Object> Canv;        // Hidden during a shot,
  Ref<Object> WaterMark;   // when this is shown.
  Ref<Object> MainControls_UI;
  Ref<Object> Exit_Button, Exit_To_Replay_Button;
  Ref<Pager> FilterScroller;
  List<Asset<Picture>> Filters;  // Colour tables.
  Ref<Object> Bike;
  Ref<Text> Focal_Degree_Label, Focus_Distance_Label, Res_Label;
  Ref<Text> Exposure_Label, Contrast_Label, Temperature_Label, Tint_Label, Saturation_Label;
  Ref<SoundSource> AudioSrc;
  Asset<Sound> Shutter;

  bool Replay_Mode = false;
  int PictureId = 0;
  int filter = kNoFilter;
  bool Dragging = false;
  int mousemode = 1;                // 1: dragging turns the camera.
  float Default_Focal_length = 24;  // Millimetres; the lens is the sum of the two.
  float Custom_Focal_Length = 0;
  float FocusDistance = 0;
  float RotationSpeed = 100;
  Vec3 CustomCameraPosition;                // The camera glides toward it.
  std::array<float, 2> move_x{}, move_y{};  // 1 while a button is held: left and right, back and forward.
  bool Vertical = false;                    // Rolled on its side.
  bool shot = false;
  float shuttertime = 0;
  float C_Exposure = 0, C_Contrast = 1, C_Temperature = 0, C_Tint = 0, C_Saturation = 1;

  void ToggleReplayMode(bool value) { Replay_Mode = value; }
  void ExitPhotomode();
  // Only the shutter of the selected filter works.
  void ScreenShot(int id);
  void PlayAudio(int id);
  void GetFilterScroll();
  void SelectFilter(int id);
  void CustomPosition_MoveX_Up(bool pressed) { HoldMove(move_x[0], pressed); }
  void CustomPosition_MoveX_Down(bool pressed) { HoldMove(move_x[1], pressed); }
  void CustomPosition_MoveY_Up(bool pressed) { HoldMove(move_y[0], pressed); }
  void CustomPosition_MoveY_Down(bool pressed) { HoldMove(move_y[1], pressed); }
  void ChangeMouseMode(int mode) { mousemode = mode; }
  void SetDragging(bool value) { Dragging = value; }
  void CameraRotation();
  void BikeRotation();
  void BikePosition();
  void C_Exposure_Set(bool up) { Step(C_Exposure, up, 10, -1e9f, 1e9f); }
  void C_Contrast_Set(bool up) { Step(C_Contrast, up, 10, -90, 100); }
  void C_Temperature_Set(bool up) { Step(C_Temperature, up, 10, -100, 100); }
  void C_Tint_Set(bool up) { Step(C_Tint, up, 10, -100, 100); }
  void C_Saturation_Set(bool up) { Step(C_Saturation, up, 10, 10, 100); }
  void FocusAdjust(bool up) { Step(FocusDistance, up, 0.5f, -1e9f, 1e9f); }
  void FocalLen(bool up) {
    Step(Custom_Focal_Length, up, 3, 24 - Default_Focal_length, 105 - Default_Focal_length);
  }

  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  void HoldMove(float& button, bool pressed);
  // Goes down only from above `low`, and up only from below `high`.
  void Step(float& value, bool up, float step, float low, float high);
  Vec2 DragAngles() const;
  void Zoom();
  void Fly();
  void ShowValues();
  void Grade();
  void RunShutter();
  void EndShot();
  Routine Save(std::string title);
};

}  // namespace zav
