/*
 * Turns the page object on and asks the browser for its first page on the first frame, then leaves
 * by loading the garage scene.
 */
#include "mods/browser/mod_io_scene.h"

#include "mods/browser/mod_browser.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

namespace zav {

ZAV_COMPONENT(ModIO_Scene) {
  ZAV_FIELDS(Page, Browser);
  ZAV_ACTIONS(ExitBrowser);
}

void ModIO_Scene::OnFirstFrame() {
  if (Page) Page->SetActive(true);
  if (Browser) Browser->LoadFirstPage();
}

void ModIO_Scene::ExitBrowser() { world().scenes().Load("MotocrossGarage"); }

}  // namespace zav
