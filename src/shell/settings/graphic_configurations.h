#pragma once

#include "platform/scene/component.h"

namespace zav {

class Dropdown;
class Slider;
class TerrainLodEnabler;
class Text;
class Toggle;

// Applies the stored graphics settings when its scene starts, and serves their menu.
class Graphic_Configurations : public Component {
 public:
  int ResLevel = 2;      // 0..2; back at 2 in every new scene.
  int TextureLevel = 1;  // 0..2
  int PhysicsLevel = 1;  // 0 for 50 steps a second, otherwise 100.
  int framecap = 2;      // 0..2: 30, 60 or 240 frames a second.
  float RenderLevel = 1;
  bool PP_tog = false, AA_tog = false, TD_tog = false, Dynamic_tog = false, DetailedTrees_tog = true,
       ColorEnh_tog = true;
  int Screen_ResDef_w = 0, Screen_ResDef_h = 0;
  float Frames = 0;  // A second, smoothed.
  bool DynamicResolution = false;
  float QualityDin = 0, QualityDin_Temp = 0;  // The dynamic render scale, and the one last applied.
  Ref<TerrainLodEnabler> TerrainLods;

  Ref<Toggle> PP_Toggle, AA_Toggle, TD_Toggle, Dynamic_Toggle, DetailedTrees_Toggle;
  Ref<Dropdown> Res_Dropdown, Texture_Dropdown, Physics_Dropdown, FrameCap_Dropdown;
  Ref<Slider> Render_Slider;
  Ref<Text> RenderLevelLabel;

  void togglePP(bool on) { Change(PP_tog, on); }
  void ToggleAA(bool on) { Change(AA_tog, on); }
  void ToggleTD(bool on) { Change(TD_tog, on); }
  void ToggleDynamic(bool on) { Change(Dynamic_tog, on); }
  void ToggleColorENH(bool on) { Change(ColorEnh_tog, on); }
  void toggleDetailedTrees(bool on) { Change(DetailedTrees_tog, on); }
  void toggleispressed();
  void ResChangeToggle();
  void TextureChangeToggle();
  void physicsChangeToggle();
  void ToggleFrameCap();
  void RenderSlider(float value);

  void LoadSettings();
  void DoChanges();
  void SaveSettings();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;

 private:
  template <class T>
  void Change(T& setting, T value) {
    setting = value;
    SaveSettings();  // First, because the new terrain reads what is stored.
    DoChanges();
  }
  template <class T>
  Ref<T> OnCamera() const;
  void ShowSettings();
  void ApplyToCamera();
  void ApplyRenderScale();
  void ApplyTextureLevel();
  void ApplyFrameCap();
  void UpdateTerrain(bool expected);

  Ref<Object> camera_;  // The main camera that has had the settings.
};

}  // namespace zav
