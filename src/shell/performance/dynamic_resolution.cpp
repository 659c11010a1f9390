/*
 * Keeps the drawing time within a frame budget by scaling the render buffers. Each frame, Sample
 * takes the latest drawing time and its change. Adjust then lowers the scale at once if the budget
 * is exceeded or soon would be, while Raise lifts it in small steps after a run of good frames.
 * SetScale writes the result to the shared graphics settings. A second component sets the same
 * buffer scale by hand and shows the timings.
 */
#include "shell/performance/dynamic_resolution.h"

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "shell/settings/inner_resolution.h"

namespace zav {
namespace {

// Reached after 36 frames at the big increment, or 120 at the small one.
constexpr int ScaleRaiseCounterLimit = 360;
constexpr int ScaleRaiseCounterSmallIncrement = 3;
constexpr int ScaleRaiseCounterBigIncrement = 10;
constexpr double HeadroomThreshold = 0.06;  // This and the next are shares of the desired frame time.
constexpr double DeltaThreshold = 0.035;
constexpr float ScaleIncreaseBasis = 0.035f;
constexpr float ScaleIncreaseSmallFactor = 0.25f, ScaleIncreaseBigFactor = 1;
constexpr float ScaleHeadroomClampMin = 0.1f, ScaleHeadroomClampMax = 0.5f;
constexpr float MinScaleFactor = 0.5f, MaxScaleFactor = 1;

Vec2 BufferSize(World& world) {
  // Rounded up to whole pixels: a width of 1366 at a scale of 0.75 is 1024.5 and gives 1025.
  return glm::ceil(world.Use<Device>().screen_size * world.Use<GraphicsSettings>().buffer_scale);
}

// The whole time per drawn frame, worked out from the frame rate: 50 gives 20 ms. The floor of 1
// avoids a division by zero and limits the result to 1000 ms.
double CpuMilliseconds(World& world) { return 1000 / std::max(world.Use<Device>().drawn_fps, 1.0f); }

}  // namespace

ZAV_COMPONENT(DynamicResolution) {
  ZAV_FIELDS(CurrentScaleFactor, SystemEnabled, GPUFrameTime, CPUFrameTime, ScaleRaiseCounter, Overlay);
  ZAV_ACTIONS(Switch, SetTarget);
}

void DynamicResolution::Enable() { SystemEnabled = PlatformSupported; }

void DynamicResolution::Disable(World& world) {
  if (!PlatformSupported) return;
  SystemEnabled = false;
  ResetScale(world);
}

void DynamicResolution::SetTargetFramerate(World& world, double rate) {
  DesiredFrameRate = rate;
  // In milliseconds: a rate of 50 gives a budget of 20. The rate has to be above zero.
  DesiredFrameTime = 1000 / rate;
  ResetScale(world);
}

void DynamicResolution::SetScale(World& world, double factor) {
  // The factor is a position between the two limits, not the buffer scale itself: 0 gives a scale
  // of 0.5, 0.5 gives 0.75 and 1 gives full size.
  CurrentScaleFactor = Clamp01(factor);
  world.Use<GraphicsSettings>().buffer_scale = Vec2(Lerp(MinScaleFactor, MaxScaleFactor, CurrentScaleFactor));
}

// The renderer times its own pictures, so there is no platform without timings.
void DynamicResolution::OnFirstFrame() { CanUpdate = true; }

void DynamicResolution::OnFrame() {
  if (PlatformSupported) Sample();
  if (SystemEnabled && CanUpdate) Adjust();
  if (!Overlay) return;
  const Vec2 size = BufferSize(world());
  Overlay->text =
      fmt::format("Enabled: {}\nResolution: {} x {}\nScaleFactor: {:.3f}\nGPU: {:.3f} CPU: {:.3f}",
                  SystemEnabled ? "True" : "False", size.x, size.y, Use<GraphicsSettings>().buffer_scale.x,
                  GPUFrameTime, CPUFrameTime);
}

void DynamicResolution::OnDestroy() {
  if (SystemEnabled) ResetScale(world());
}

void DynamicResolution::Sample() {
  const double latest = Use<GraphicsSettings>().draw_milliseconds;
  // The first frame and frames without a timing are skipped, and the earlier figures stay in use.
  if (FrameCount++ == 0 || latest <= 0) return;
  // Without an earlier time to compare with, the first reading would count as a jump from zero.
  if (GPUFrameTime > 0) GPUTimeDelta = latest - GPUFrameTime;
  GPUFrameTime = latest;
  CPUFrameTime = CpuMilliseconds(world());
}

void DynamicResolution::Adjust() {
  const double headroom = DesiredFrameTime - GPUFrameTime;
  // The last change serves as a forecast: the time has to fit the budget even if it grows by as
  // much again.
  if (headroom >= 0 && GPUTimeDelta <= headroom) return Raise(headroom);
  ScaleRaiseCounter = 0;
  // The cut is the overrun, or else the expected growth, as a share of the budget. With a budget
  // of 20 ms, a time of 25 lowers the factor by 0.25, and a time of 19 after a rise of 2 lowers it
  // by 0.1.
  SetScale(world(), CurrentScaleFactor - (headroom < 0 ? -headroom : GPUTimeDelta) / DesiredFrameTime);
}

void DynamicResolution::Raise(double headroom) {
  if (GPUTimeDelta < 0) {
    ScaleRaiseCounter += ScaleRaiseCounterBigIncrement;
  } else if (headroom > HeadroomThreshold * DesiredFrameTime &&
             GPUTimeDelta < DeltaThreshold * DesiredFrameTime) {
    // With a budget of 20 ms this takes more than 1.2 ms of headroom and a rise below 0.7 ms. A
    // frame that fits neither case leaves the counter as it is.
    ScaleRaiseCounter += ScaleRaiseCounterSmallIncrement;
  }
  if (ScaleRaiseCounter < ScaleRaiseCounterLimit) return;
  ScaleRaiseCounter = 0;
  // More headroom gives a bigger step. With 30 percent of the budget free, ease is 0.5, the
  // multiplier 0.625 and the step about 0.022.
  const float ease = InverseLerp(ScaleHeadroomClampMin, ScaleHeadroomClampMax, headroom / DesiredFrameTime);
  SetScale(world(), CurrentScaleFactor +
                        Lerp(ScaleIncreaseSmallFactor, ScaleIncreaseBigFactor, ease) * ScaleIncreaseBasis);
}

// Steps the buffers' size by hand, with the throttle and the brake, and shows the timings.
class DynamicResolutionTest : public Component {
 public:
  Ref<Text> screenText;
  float maxResolutionWidthScale = 1, maxResolutionHeightScale = 1;
  float minResolutionWidthScale = 0.5f, minResolutionHeightScale = 0.5f;
  float scaleWidthIncrement = 0.1f, scaleHeightIncrement = 0.1f;
  float m_widthScale = 1, m_heightScale = 1;
  int m_frameCount = 0;
  double m_gpuFrameTime = 0, m_cpuFrameTime = 0;

  void OnFirstFrame() override { screenText->text = Summary(); }

  void OnFrame() override {
    // The throttle lowers the scale and the brake raises it.
    if (WasPushed("Acceleration_Player0", throttle_held_)) Step(-1);
    if (WasPushed("Braking_Player0", brake_held_)) Step(1);
    const GraphicsSettings& graphics = Use<GraphicsSettings>();
    if (++m_frameCount >= 3) {
      m_gpuFrameTime = graphics.draw_milliseconds;
      m_cpuFrameTime = CpuMilliseconds(world());
      Get<InnerResolution>()->UpdateRes();
    }
    screenText->text = Summary() + fmt::format("ScaleFactor: {:.3f}x{:.3f}\nGPU: {:.3f} CPU: {:.3f}",
                                               graphics.buffer_scale.x, graphics.buffer_scale.y,
                                               m_gpuFrameTime, m_cpuFrameTime);
  }

  void OnDestroy() override { Use<GraphicsSettings>().buffer_scale = Vec2(1); }

 private:
  bool WasPushed(const char* axis, bool& held) const {
    // The exchange stores this frame's state and returns the last one, so a control that is held
    // down counts once.
    const bool before = std::exchange(held, Use<Input>().Axis(axis) > 0.2f);
    return held && !before;
  }

  // Width and height are clamped separately. With the default limits one push of the throttle
  // takes 1 to 0.9, and at 0.5 a further push changes nothing.
  void Step(float sign) {
    m_widthScale =
        Clamp(m_widthScale + sign * scaleWidthIncrement, minResolutionWidthScale, maxResolutionWidthScale);
    m_heightScale = Clamp(m_heightScale + sign * scaleHeightIncrement, minResolutionHeightScale,
                          maxResolutionHeightScale);
    Use<GraphicsSettings>().buffer_scale = {m_widthScale, m_heightScale};
  }

  std::string Summary() const {
    const Vec2 size = BufferSize(world());
    return fmt::format("Scale: {:.3f}x{:.3f}\nResolution: {}x{}\n", m_widthScale, m_heightScale, size.x,
                       size.y);
  }

  bool throttle_held_ = false, brake_held_ = false;
};
ZAV_COMPONENT(DynamicResolutionTest) {
  ZAV_FIELDS(screenText, maxResolutionWidthScale, maxResolutionHeightScale, minResolutionWidthScale,
             minResolutionHeightScale, scaleWidthIncrement, scaleHeightIncrement, m_widthScale,
             m_heightScale);
}

}  // namespace zav
