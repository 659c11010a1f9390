#pragma once

#include "platform/scene/component.h"

namespace zav {

class Template;

// A list of lap times.
class RaceUI_Timers : public Component {
 public:
  Asset<Template> TimerTemplate;
  Ref<Object> TimerParent;
  Ref<Object> Current_Timer;  // The newest row.

  void AdNewTimer();
  void ShowInNewest(const std::string& text);
};

}  // namespace zav
