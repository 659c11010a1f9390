/*
 * Recognises taps, presses and two-finger zooms in the frame's touches and raises them as events.
 * Each recogniser keeps its own state from frame to frame and reads the same touches, so several
 * can report in one frame. Instance finds or makes the component, EnableGesture adds recognisers,
 * and UpdateOnce feeds them. They rely on being fed in frames without touches too, since that is
 * where presses and zooms reset and the tap counts its pause.
 */
#include "editor/level_editor/input/tg_touch_gestures.h"

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

Vec2 CentreOf(const std::vector<Touch>& touches) {
  Vec2 sum{0};
  for (const Touch& touch : touches) sum += touch.position;
  // No touches give zero instead of a division by zero.
  return touches.empty() ? sum : sum / static_cast<float>(touches.size());
}

// A finger that lifted this frame is still listed, as ended; it no longer touches.
std::vector<Touch> Touching(const Input& input) {
  std::vector<Touch> down;
  for (const Touch& touch : input.touches())
    if (touch.phase != TouchPhase::kEnded) down.push_back(touch);
  return down;
}

}  // namespace

ZAV_COMPONENT(TG_TouchGestures) {}

std::optional<TG_TouchGestureEventArgs> TG_TouchGestureTap::Update(const Input& input, double now, Vec2) {
  const std::vector<Touch>& touches = input.touches();
  if (touches.empty()) {
    ++m_framesNoTouch;
    return std::nullopt;
  }
  if (!m_isTapDown) {
    // Two updates without a touch must come first, so a finger that lands right after another
    // gesture starts no tap.
    if (touches.size() == 1 && touches.front().phase == TouchPhase::kBegan && m_framesNoTouch >= 2) {
      m_isTapDown = true;
      m_isSpoiled = false;
      m_tapStartTime = now;
      m_tapPos = touches.front().position;
    }
    m_framesNoTouch = 0;
    return std::nullopt;
  }
  m_framesNoTouch = 0;
  const Touch& finger = touches.front();
  // Once spoiled, a tap stays so until the next begins; moving back to the start does not mend it.
  if (touches.size() > 1 || now - m_tapStartTime > kMaxHold ||
      glm::distance(finger.position, m_tapPos) > kMaxMove)
    m_isSpoiled = true;
  // Reads the full list, not Touching, because the tap completes on the very touch marked as
  // ended.
  if (touches.size() == 1 && finger.phase == TouchPhase::kEnded) {
    m_isTapDown = false;
    if (!m_isSpoiled) return TG_TouchGestureEventArgs{m_type, m_tapPos, m_tapPos, Vec2(0)};
  }
  return std::nullopt;
}

std::optional<TG_TouchGestureEventArgs> TG_TouchGestureZoom::Update(const Input& input, double, Vec2 screen) {
  const std::vector<Touch> touches = Touching(input);
  if (touches.size() != 2) {
    // A negative distance means that none has been measured yet.
    m_lastZoomDist = -1;
    m_isZooming = false;
    return std::nullopt;
  }
  const float distance = glm::distance(touches[0].position, touches[1].position);
  // Distances are taken relative to the shorter side, and the minimum of 1 prevents a division by
  // zero.
  const float side = std::max(std::min(screen.x, screen.y), 1.0f);
  if (m_lastZoomDist < 0) {
    m_lastZoomDist = distance;
    return std::nullopt;
  }
  if (!m_isZooming) {
    // The reference distance stays put until the threshold is passed, so a slow spread adds up.
    if (std::abs(distance - m_lastZoomDist) / side > kStartThreshold) {
      m_isZooming = true;
      // Measuring restarts here, so the stretch that started the zoom is not reported as a jump.
      m_lastZoomDist = distance;
    }
    return std::nullopt;
  }
  // On a side of 1000 pixels, going from 300 to 320 apart gives 0.02.
  const float change = (distance - m_lastZoomDist) / side;
  m_lastZoomDist = distance;
  const Vec2 centre = CentreOf(touches);
  return TG_TouchGestureEventArgs{m_type, centre, centre, Vec2(change)};
}

std::optional<TG_TouchGestureEventArgs> TG_TouchGesturePress::Update(const Input& input, double now, Vec2) {
  const std::vector<Touch> touches = Touching(input);
  const int count = static_cast<int>(touches.size());
  if (count == 0) m_isWaitingForNoTap = false;
  if (!m_isTapDown) {
    // Lifting one of three fingers must not start a two-finger press, so too many fingers block it
    // until all are up.
    if (count > m_fingerCount) m_isWaitingForNoTap = true;
    if (count != m_fingerCount || m_isWaitingForNoTap) return std::nullopt;
    m_isTapDown = true;
    m_tapStartTime = now;
    m_initialCenterPosition = m_lastCenterPosition = CentreOf(touches);
    return std::nullopt;
  }
  if (count != m_fingerCount) {
    // Another finger came or one went: this press is over until every finger has lifted.
    m_isTapDown = false;
    m_isWaitingForNoTap = count > 0;
    return std::nullopt;
  }
  // The last centre is not updated during the wait, so the first report also carries the motion
  // made in it.
  if (now - m_tapStartTime <= m_minTouchTimeBeforeDetection) return std::nullopt;
  m_isWaitingForNoTap = false;
  const Vec2 centre = CentreOf(touches);
  const TG_TouchGestureEventArgs args{m_type, m_initialCenterPosition, centre, centre - m_lastCenterPosition};
  m_lastCenterPosition = centre;
  return args;
}

Ref<TG_TouchGestures> TG_TouchGestures::Instance(World& world) {
  if (const Ref<TG_TouchGestures> found = world.FindFirst<TG_TouchGestures>()) return found;
  Object& holder = world.Create("TG_TouchGestures");
  // The component survives a change of scene, and so do the gestures enabled on it.
  holder.KeepAcrossLoads();
  return holder.Add<TG_TouchGestures>();
}

bool TG_TouchGestures::IsInstanceSet(World& world) {
  return static_cast<bool>(world.FindFirst<TG_TouchGestures>());
}

void TG_TouchGestures::EnableGesture(TG_ETouchGestureType p_type) {
  // Several users may ask for the same type; a second recogniser would raise each gesture twice.
  for (const auto& gesture : m_touchGestures)
    if (gesture->Type() == p_type) return;
  switch (p_type) {
    case TG_ETouchGestureType::TAP: m_touchGestures.push_back(std::make_unique<TG_TouchGestureTap>()); break;
    case TG_ETouchGestureType::ZOOM:
      m_touchGestures.push_back(std::make_unique<TG_TouchGestureZoom>());
      break;
    case TG_ETouchGestureType::PRESS_1_FINGER:
    case TG_ETouchGestureType::PRESS_2_FINGER:
    case TG_ETouchGestureType::PRESS_3_FINGER:
    case TG_ETouchGestureType::PRESS_4_FINGER: {
      // One finger waits a tenth of a second, so that a second finger landing a little later is not
      // taken for a stroke first.
      const int fingers =
          static_cast<int>(p_type) - static_cast<int>(TG_ETouchGestureType::PRESS_1_FINGER) + 1;
      // The count is the distance from PRESS_1_FINGER plus one, so the press values must stay
      // consecutive: PRESS_3_FINGER gives 2 + 1 = 3.
      m_touchGestures.push_back(
          std::make_unique<TG_TouchGesturePress>(p_type, fingers, fingers == 1 ? 0.1f : 0));
      break;
    }
    default:
      LogError("TG_TouchGestures: EnableGesture: unknown gesture type '{}'!", static_cast<int>(p_type));
  }
}

void TG_TouchGestures::UpdateOnce() {
  // The exchange stores this frame and returns the previous one, so a second call in the same
  // frame stops here. Otherwise the tap would count its empty frames twice.
  if (std::exchange(m_lastFrame, clock().frame) == clock().frame || !OnGestureDetected.HasListeners()) return;
  const Input& input = Use<Input>();
  const Vec2 screen = Use<Device>().screen_size;
  // Listeners run inside this loop, so they must not call EnableGesture, which can grow the list
  // being walked.
  for (const auto& gesture : m_touchGestures) {
    if (const std::optional<TG_TouchGestureEventArgs> seen =
            gesture->Update(input, clock().unscaled_time, screen))
      OnGestureDetected.Raise(*seen);
  }
}

}  // namespace zav
