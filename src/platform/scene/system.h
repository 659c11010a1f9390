#pragma once

namespace zav {

class World;

// A facility of which a world has one: physics, input, the preferences. World::Use makes it on first
// use, if it can be constructed from a World&; otherwise World::Install must have been called. Systems
// outlive every object, and go in the reverse order of their making.
//
// A frame calls these in this order, each on all systems in the order of their making.
class System {
 public:
  virtual ~System() = default;

  // Devices and finished background work.
  virtual void BeginFrame() {}
  // Once for each physics step, after the components' OnStep.
  virtual void Step() {}
  // After the last step of the frame, even if there was none: interpolation.
  virtual void AfterSteps() {}
  // Before the components' OnFrame: pointer and menu events.
  virtual void BeforeFrame() {}
  // After OnFrame and routines, before OnLateFrame.
  virtual void Animate() {}
  // After OnLateFrame, before drawing: layout, particles, sound.
  virtual void AfterLateFrame() {}
  // After destruction and scene loads.
  virtual void EndFrame() {}
};

}  // namespace zav
