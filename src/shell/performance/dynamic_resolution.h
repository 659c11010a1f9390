#pragma once

#include "platform/scene/component.h"

namespace zav {

class Text;

// Shrinks the render buffers at once when a picture takes too long, and lets them grow back slowly.
class DynamicResolution : public Component {
 public:
  static inline double DesiredFrameRate = 60;
  static inline double DesiredFrameTime = 1000.0 / 60;  // Milliseconds, like all its times.
  static inline float CurrentScaleFactor = 1;           // From the smallest buffers, 0, to the full ones, 1.
  static inline bool CanUpdate = false;
  static inline bool SystemEnabled = true;
  static inline bool PlatformSupported = true;

  int FrameCount = 0;
  double GPUFrameTime = 0, CPUFrameTime = 0;
  double GPUTimeDelta = 0;  // Since the sample before.
  int ScaleRaiseCounter = 0;
  Ref<Text> Overlay;

  static void Enable();
  static void Disable(World& world);
  static bool IsSupportedOnPlatform() { return PlatformSupported; }
  static bool IsEnabled() { return SystemEnabled; }
  static double GetTargetFramerate() { return DesiredFrameRate; }
  static void SetTargetFramerate(World& world, double rate);
  static void ResetScale(World& world) { SetScale(world, 1); }
  // For menus.
  void Switch(bool on) { on ? Enable() : Disable(world()); }
  void SetTarget(double rate) { SetTargetFramerate(world(), rate); }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  static void SetScale(World& world, double factor);
  void Sample();
  void Adjust();
  void Raise(double headroom);
};

}  // namespace zav
