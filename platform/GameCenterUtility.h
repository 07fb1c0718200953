#pragma once
// GameCenterUtility: sets up a menu's game-centre access point.
namespace engine {
class CanvasGroup;
}
namespace Roadmoor {

class SelectableGroup;

class GameCenterAccessPointController;

class GameCenterUtility {
 public:
  // Hides the access point's canvas group (alpha 0, no ray blocking, not interactable),
  // switches its selection group off, enables or disables the access point with its automatic
  // toggling, and initialises the menu's own group with its neighbour links expanded. Missing
  // parts are skipped.
  static void SetupGameCenterAccessPointEnvironment(GameCenterAccessPointController* controller,
                                                    engine::CanvasGroup* canvasGroup,
                                                    Roadmoor::SelectableGroup* selectableGroupForAccessPoint,
                                                    Roadmoor::SelectableGroup* otherSelectableGroup, bool enableAccessPoint,
                                                    bool enableAutoToggling);

  // Opens the game-centre overlay; this build has none.
  static void OpenGameCenter() {}

  static inline bool isGameCenterOpen = false;
};

}  // namespace Roadmoor
