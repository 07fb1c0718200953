#pragma once
// GameCenterUtility: the game centre's access point in the menus: its menu entries, opening
// the overlay, focus and open state. This build's platform has no access point, so its
// entries stay hidden and the overlay never presents.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine
namespace Roadmoor {

class SelectableGroup;
class GameCenterAccessPointController;

class GameCenterUtility {
 public:
  using SceneNodes = std::vector<engine::Ref<engine::Node>>;

  [[nodiscard]] static bool IsPresentingGameCenter() { return false; }
  [[nodiscard]] static bool IsAccessPointFocused() { return false; }
  [[nodiscard]] static bool SupportsGameCenterAccessPoint() { return false; }

  // Hides every entry whatever is asked: the access point is not available.
  static void EnableGameCenterAccessPoint(bool visibleIfAvailable, const SceneNodes* entries);
  // Every live node of the list active or inactive; a null list does nothing.
  static void EnableSceneNodes(bool state, const SceneNodes* sceneNodes);

  // Hides the access point's canvas group (alpha 0, no ray blocking, not interactable),
  // deactivates the node of its selection group, enables or disables the access point,
  // sets its automatic enabling and disabling, and initialises the menu's own group with
  // its neighbour links expanded. Missing parts are skipped.
  static void SetupGameCenterAccessPointEnvironment(GameCenterAccessPointController* controller,
                                                    engine::CanvasGroup* canvasGroup,
                                                    Roadmoor::SelectableGroup* selectableGroupForAccessPoint,
                                                    Roadmoor::SelectableGroup* otherSelectableGroup, bool enableAccessPoint,
                                                    bool enableAutoToggling);

  static void FocusGameCenterAccessPoint(bool /*focused*/) {}
  // Opens the overlay; here it only records that it is open.
  static void TriggerGameCenterAccessPoint() {
    if (!isGameCenterOpen) isGameCenterOpen = true;
  }
  static void ReportGameCenterClosed() { isGameCenterOpen = false; }
  // The menus' game-centre entries; this build has no overlay.
  static void OpenGameCenter() {}
  static void ShowAchievementsUI() {}

  static inline bool isGameCenterOpen = false;
};

}  // namespace Roadmoor
