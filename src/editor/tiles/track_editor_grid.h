#pragma once

#include "platform/ui/events/pointer_target.h"

namespace zav {

class MyUIHoverListener;
class TrackEditor;

// One cell of the tile editor's grid, a direct child of the grid's root. It is named "Grid" followed by its
// index, and shows its block as its child.
class TrackEditor_Grid : public PointerTarget {
 public:
  Ref<MyUIHoverListener> uiListener;  // On the object named "Canvas", if there is one.
  int Grid_ID = 0;
  int Grid_Prefab = 0;  // The block template; kept as it is even where the list has no such template.
  int Orientation = 0;  // Quarter turns; other values leave the block as its template has it.
  Ref<Object> CurrentPrefab;

  // Shows the block again from the stored values.
  void Load();
  // Shows the block again after a change of block, turned as the editor's orientation.
  void ChangeType(int id);
  void PreInsta();
  void GetId();
  // Brings the editor camera over this cell.
  void MoveCamera();
  // Makes this the picked cell.
  void SetGripBlockAndType();
  // The older storage, in a preference for each cell.
  void BlockSave();
  void BlockLoad();

  void OnCreate() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

 private:
  TrackEditor& Root() const;
  void Rebuild(bool empty);
  void ShowSurface(bool hovered);
};

}  // namespace zav
