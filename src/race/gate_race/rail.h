#pragma once

#include "platform/scene/component.h"

namespace zav {

class LineRenderer;
class Rail;
class Template;

// What a gate tells the computer riders who head for it.
struct GateMarks {
  bool Max_Throttle = false;    // Never slow down.
  bool FreeStyle_Jump = false;  // A jump: push on, and do a trick in the air.
  ZAV_RECORD(Max_Throttle, FreeStyle_Jump)
};

// One gate of a rail.
class checkpoint : public Component, public GateMarks {
 public:
  List<Ref<Object>> PassedBy;  // The racers, in the order of their latest passing.
  Ref<Rail> rail;
  int index = 0;  // Its place in the rail.

  void OnTriggerEnter(Collider& other) override;
};

// The closed line of gates that the computer riders follow, and by which all racers are placed.
class Rail : public Component {
 public:
  Ref<LineRenderer> AILine;  // Begins on the finish line.
  List<GateMarks> marks;     // For its points, in order.
  Asset<Template> CheckPointTemplate;
  List<Ref<Object>> CheckPoints;
  float CheckPoint_Scale = 0;  // The gates' width and depth; 0 keeps the template's.
  int check_num = 0;

  // Indices wrap round.
  Object& Gate(int index) const { return *CheckPoints[index % CheckPoints.Count()]; }
  // Only a gate further on than the racer's last one counts. Gives the lap that the racer is in.
  int RecordPassing(Object& racer, checkpoint& gate);
  // By lap, then gate, then order of passing; 1 leads.
  int PlaceOf(const Object& racer) const;

  void OnCreate() override;

 private:
  struct Standing {
    Ref<Object> racer;
    int progress = 0;  // Gates beyond the first crossing of the finish line; negative before it.
  };

  int Wrapped(int gates) const;

  List<Standing> standings_;
};

}  // namespace zav
