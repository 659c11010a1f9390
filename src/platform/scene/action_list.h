#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zav {

// Calls that content binds to a button or an event, run in order:
//   click="Pause:InGame_MainMenu.Buttons(0); Options:SetActive(false); .:Label.Show('Hi, you', $)"
// Before the colon stands an object reference; "@Name" and "@#Tag" are looked up in the whole world at the
// time of the call. An object's own actions are SetActive(bool), ToggleActive() and Destroy(), and every
// component has SetEnabled(bool). The argument $ is the value that the event carries.
class ActionList {
 public:
  void Run(std::string_view value = {}) const;
  bool empty() const { return calls_.empty(); }
  void Clear() { calls_.clear(); }

  // Throws std::invalid_argument for a target, action or argument that does not fit.
  void Parse(std::string_view text, const ReadContext& context);
  void CopyFrom(const ActionList& other, const Twins& twins);
  std::string Print() const;

 private:
  struct Call {
    Ref<Object> source;  // Arguments that name objects are looked up from here.
    Ref<Object> target;
    std::string late_target;
    const ComponentType* type = nullptr;  // Null for an action of the object itself.
    std::string action;
    std::vector<std::string> arguments;
  };

  static Call ParseCall(std::string_view text, const ReadContext& context);
  static void RunCall(const Call& call, std::string_view value);

  std::vector<Call> calls_;
};

}  // namespace zav
