#pragma once

#include <optional>

#include "editor/example_game_load_save.h"
#include "platform/scene/component.h"

namespace zav {

// The editor scene's storage: saves to and loads from the level file, and opens the level again when
// the editor is entered from a ride or from the garage's edit button.
class ExampleGame_Editor : public Component {
 public:
  static inline bool m_isComingBackFromGame = false;  // The editor loads the level file when it starts.
  int m_lastSaveFrame = -1;
  bool m_lastSaveFailed = false;

  static Ref<ExampleGame_Editor> Instance(World& world);
  // Whether the level was saved after its last change.
  bool IsSaved() const;
  // Saves at once; false with the reason shown when it failed.
  bool SaveNow();
  void OnPlayButtonClick();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Load(bool reload);
  void OnLoaded(bool reload, std::optional<LE_LevelBlocks> blocks);
  Routine LateLoad(std::string data, std::string meta);
  Routine PlayAfterSave();
  void ShowText(const std::string& title, const std::string& text);
};

// The game's buttons in the editor scene.
class AdvanceEditor_Play : public Component {
 public:
  int SavedQuality_Setting = 1;

  void Play();
  void Exit();
  void load();

  void OnCreate() override;
};

}  // namespace zav
