/*
 * Calls the stored action on destruction and logs an error if there is none, unless handling was
 * switched off first.
 */
#include "editor/level_editor/utility_on_destroy_handler.h"

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(UtilityOnDestroyHandler) {}

void UtilityOnDestroyHandler::DestroyWithoutHandling() {
  m_onDestroy = nullptr;
  m_isHandlingDisabled = true;
  Destroy();
}

void UtilityOnDestroyHandler::OnDestroy() {
  if (m_onDestroy) {
    // Emptied before the call, so the action cannot run twice.
    std::exchange(m_onDestroy, nullptr)();
  } else if (!m_isHandlingDisabled) {
    LogError("UtilityOnDestroyHandler: OnDestroy: destroy handler was not set!");
  }
}

}  // namespace zav
