/*
 * Strips a loaded scene of interface parts, event bindings and the game's own component kinds,
 * then counts what is left. SanitizeScene makes three passes over each root: it destroys whole
 * objects that hold a dangerous component, empties the event fields of the others, and removes
 * scripts one by one. Destruction is deferred, so the passes share a set of the objects already
 * given up, and ConfirmSanitization has to run in a later frame. It relies on nothing the first
 * step recorded and walks the whole scene again.
 */
#include "mods/bundles/scene_sanitizer.h"

#include <set>

#include "platform/scene/action_list.h"
#include "platform/scene/component_type.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/ui_rect.h"
#include "platform/ui/paint/graphic.h"
#include "platform/ui/video_player.h"

namespace zav {
namespace {

template <class T>
bool Is(const Component& component) {
  return component.type().Is<T>(const_cast<Component*>(&component));
}

// Visits the object and all below it, inactive ones included, parents first, skipping what `skip` refuses.
template <class Visit, class Skip>
void Walk(Object& object, const Visit& visit, const Skip& skip) {
  // A refused object takes everything below it out of the walk. The question is asked before the
  // visit, so when the visit itself gives an object up, its children are still walked in that pass
  // and skipped only in later ones.
  if (skip(object)) return;
  visit(object);
  for (Object* child : object.children()) Walk(*child, visit, skip);
}

template <class Visit>
void WalkAll(Object& object, const Visit& visit) {
  Walk(object, visit, [](const Object&) { return false; });
}

// Works from the type's field list, so it reaches the action lists of any component kind without
// knowing the kind. Fields that have no `locate` cannot be addressed and are passed over.
void ClearEventFields(Component& component) {
  for (const Field& field : component.type().fields) {
    if (!field.locate || field.codec->type != typeid(ActionList)) continue;
    static_cast<ActionList*>(field.locate(static_cast<Component*>(&component)))->Clear();
  }
}

}  // namespace

// The order of the tests decides. A canvas is let through first; then a rectangle is judged by its
// neighbours: beside a Canvas it is not dangerous, on a plain button object it is.
bool SceneSanitizer::IsDangerous(const Component& component) {
  if (Is<Canvas>(component)) return false;
  // A canvas's own rectangle belongs to the canvas.
  if (Is<UiRect>(component)) return !component.object().Get<Canvas>();
  return Is<UiComponent>(component) || Is<Flow>(component) || Is<FadeGroup>(component) ||
         Is<PointerOnly>(component) || Is<VideoPlayer>(component);
}

bool SceneSanitizer::IsScript(const Component& component) { return !component.type().engine_kind; }

bool SceneSanitizer::SanitizeScene(Scene& scene) {
  bool found = false;
  // Holds addresses for comparison only. Without it the later passes would work on objects that
  // are already marked for destruction but still in the tree.
  std::set<const Object*> destroyed;
  const auto gone = [&](const Object& object) { return destroyed.contains(&object); };
  // A copy of the list, so that destroying a root cannot disturb the loop.
  const std::vector<Object*> roots = scene.roots();
  for (Object* root : roots) {
    Walk(
        *root,
        [&](Object& object) {
          for (const auto& component : object.components()) {
            if (!IsDangerous(*component)) continue;
            LogWarning("[Sanitizer] Destroying dangerous object: {} ({})", object.name(),
                       component->type().name);
            RemoveSafely(object);
            destroyed.insert(&object);
            found = true;
            // One dangerous component condemns the whole object, so the others on it need no look.
            return;
          }
        },
        gone);
    Walk(
        *root,
        [&](Object& object) {
          for (const auto& component : object.components()) ClearEventFields(*component);
        },
        gone);
    // Animation clips here carry no events of their own, so the third pass has nothing to empty.
    Walk(
        *root,
        [&](Object& object) {
          // Only the component goes: its object, the children and the engine's own components
          // stay, which keeps the map's scenery standing.
          for (const auto& component : object.components()) {
            if (!IsScript(*component)) continue;
            LogWarning("[Sanitizer] Removing script: {} on {}", component->type().name, object.name());
            RemoveSafely(*component);
            found = true;
          }
        },
        gone);
  }
  // Emptied event fields alone do not make this true; a destroyed object or a removed script does.
  return found;
}

// Three separate walks, so a component that is both dangerous and a script is counted twice. What
// matters to the caller is whether the count is zero.
SceneSanitizer::Verdict SceneSanitizer::ConfirmSanitization(Scene& scene) {
  Verdict verdict;
  std::string lines = "[Sanitizer CHECK] Starting verification";
  const auto add = [&](std::string line) {
    lines += "\n" + line;
    ++verdict.count;
  };
  const std::vector<Object*> roots = scene.roots();
  for (Object* root : roots) {
    WalkAll(*root, [&](Object& object) {
      for (const auto& component : object.components()) {
        if (IsDangerous(*component))
          add(fmt::format("Dangerous component: {} on {}", component->type().name, GetFullPath(object)));
      }
    });
    WalkAll(*root, [&](Object& object) {
      // SanitizeScene does not treat a canvas as dangerous, so one that stands alone can survive
      // it. Here a single canvas is enough to make the count nonzero and have the map refused.
      if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
        add("Canvas found: " + GetFullPath(object));
        canvas->SetEnabled(false);
      }
    });
    WalkAll(*root, [&](Object& object) {
      for (const auto& component : object.components()) {
        if (IsScript(*component))
          add(fmt::format("Script found: {} on {}", component->type().name, GetFullPath(object)));
      }
    });
  }
  verdict.report =
      verdict.count > 0
          ? fmt::format("[Sanitizer CHECK] FAILED - Found {} dangerous elements!\n{}", verdict.count, lines)
          : lines;
  return verdict;
}

// Canvases are switched off at once, while the graphics, whose removal is deferred, go at the end
// of the frame.
void SceneSanitizer::DisableAllUIInScene(Scene& scene) {
  const std::vector<Object*> roots = scene.roots();
  for (Object* root : roots) {
    WalkAll(*root, [](Object& object) {
      for (const auto& component : object.components()) {
        if (Is<Canvas>(*component)) component->SetEnabled(false);
        if (Is<Graphic>(*component)) RemoveSafely(*component);
      }
    });
  }
}

std::string SceneSanitizer::GetFullPath(const Object& object) {
  std::string path = object.name();
  for (Ref<Object> above = object.parent(); above; above = above->parent()) path = above->name() + "/" + path;
  return path;
}

}  // namespace zav
