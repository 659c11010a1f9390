#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace zav {

class Input;

enum class TG_ETouchGestureType { TAP, ZOOM, PRESS_1_FINGER, PRESS_2_FINGER, PRESS_3_FINGER, PRESS_4_FINGER };

struct TG_TouchGestureEventArgs {
  TG_ETouchGestureType m_type = TG_ETouchGestureType::TAP;
  Vec2 m_initialPosition{0};
  Vec2 m_position{0};
  Vec2 m_delta{0};
};

// One kind of gesture, watched frame by frame; it answers what it saw in this frame, if anything.
class TG_TouchGestureBase {
 public:
  explicit TG_TouchGestureBase(TG_ETouchGestureType p_type) : m_type(p_type) {}
  virtual ~TG_TouchGestureBase() = default;
  TG_ETouchGestureType Type() const { return m_type; }
  virtual std::optional<TG_TouchGestureEventArgs> Update(const Input& input, double now, Vec2 screen) = 0;

 protected:
  TG_ETouchGestureType m_type;
};

// A single short touch that hardly moves, told when the finger lifts.
class TG_TouchGestureTap : public TG_TouchGestureBase {
 public:
  static constexpr float kMaxHold = 1, kMaxMove = 0.1f;
  TG_TouchGestureTap() : TG_TouchGestureBase(TG_ETouchGestureType::TAP) {}
  std::optional<TG_TouchGestureEventArgs> Update(const Input& input, double now, Vec2 screen) override;

 private:
  int m_framesNoTouch = 0;
  bool m_isTapDown = false;
  bool m_isSpoiled = false;
  double m_tapStartTime = 0;
  Vec2 m_tapPos{0};
};

// Two fingers moving apart or together, once they have done so by a tenth of the screen's shorter side.
class TG_TouchGestureZoom : public TG_TouchGestureBase {
 public:
  static constexpr float kStartThreshold = 0.1f;
  TG_TouchGestureZoom() : TG_TouchGestureBase(TG_ETouchGestureType::ZOOM) {}
  std::optional<TG_TouchGestureEventArgs> Update(const Input& input, double now, Vec2 screen) override;

 private:
  float m_lastZoomDist = -1;
  bool m_isZooming = false;
};

// Exactly n fingers held down; told every frame with the middle of the fingers and how far it moved.
class TG_TouchGesturePress : public TG_TouchGestureBase {
 public:
  TG_TouchGesturePress(TG_ETouchGestureType p_type, int p_fingerCount, float p_minTouchTimeBeforeDetection)
      : TG_TouchGestureBase(p_type),
        m_fingerCount(p_fingerCount),
        m_minTouchTimeBeforeDetection(p_minTouchTimeBeforeDetection) {}
  std::optional<TG_TouchGestureEventArgs> Update(const Input& input, double now, Vec2 screen) override;

 private:
  int m_fingerCount;
  float m_minTouchTimeBeforeDetection;
  bool m_isTapDown = false;
  double m_tapStartTime = 0;
  Vec2 m_initialCenterPosition{0};
  Vec2 m_lastCenterPosition{0};
  bool m_isWaitingForNoTap = false;
};

// Turns the touches of each frame into gestures. One lives on an object of its own that outlasts scenes.
class TG_TouchGestures : public Component {
 public:
  static Ref<TG_TouchGestures> Instance(World& world);
  static bool IsInstanceSet(World& world);

  // Watches for a kind of gesture from now on; once is enough.
  void EnableGesture(TG_ETouchGestureType p_type);
  Event<const TG_TouchGestureEventArgs&> OnGestureDetected;

  // Watches the touches of this frame, once a frame whoever asks first.
  void UpdateOnce();
  void OnFrame() override { UpdateOnce(); }

 private:
  std::vector<std::unique_ptr<TG_TouchGestureBase>> m_touchGestures;
  int64_t m_lastFrame = -1;
};

}  // namespace zav
