#pragma once
// DemoScript: the headless front end's scripted player of the demo content. The boot
// sequence starts the services, reads the save game and loads the main menu; from the menu
// the script clicks the main screen's continue button into the rides of
// Config/GameConfig.json (the first behind its loading screen), sends the ride's narrative
// hub a few cues (the driver's "Driver.TooWarm" opens the window through an interaction
// invoker; the graph waits for the end of its clip), has the driver ease the car down and
// slow it to a stop at a marker, switches the ride from its first environment to "Dusk",
// lets the graph save at its checkpoint, pauses the ride and chooses the pause menu's main
// menu entry (its dialog answered "no", then "yes"), and clicks the main screen's quit
// button once the main menu is back. Each step is written to the transcript (standard
// output).
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

class GameConfig;

namespace Tarnwick::Services {
class SceneManagementService;
}
namespace Tarnwick::Persistence {
class PlayerService;
}
namespace Roadmoor {
class MenuOverlayBase;
class ModalWindowController;
class SoundService;
class UIManager;
}  // namespace Roadmoor
namespace Roadmoor::Car {
class RegisteredCarController;
class RegisteredSplineMarker;
}  // namespace Roadmoor::Car

namespace roadmoor::app {

class DemoScript : public engine::Component {
 public:
  explicit DemoScript(std::FILE* transcript) : transcript_(transcript) {}

 protected:
  void Start() override;
  void Update() override;

 private:
  enum class Step { StartingServices, WaitingForMainMenu, LoadingRide, InRide, Paused, LeavingRide, Done };
  void Note(const std::string& line);
  void OnLoaderFinished();
  void FindServices();
  void ContinueFromMainMenu();
  void QuitFromMainMenu();
  void NoteMainMenu();
  void DriveRide();
  void WatchPauseMenu();
  void NoteDialog(const Roadmoor::ModalWindowController& dialog);
  // Notes the puzzle overlay as it opens and closes.
  void WatchPuzzleOverlay(Roadmoor::UIManager* ui);
  void WatchCutsceneVideo();
  // Speed changes the driver makes; the transcript notes each and its end.
  void DriveCar();
  void OnFrontMarkerReached(Roadmoor::Car::RegisteredSplineMarker& marker);
  void OnSpeedChangeEnded();
  // Each environment switch the narrative hears, with the fog and music it brought.
  void OnEnvironmentChanged(const std::string& event);
  static Roadmoor::Car::RegisteredCarController* PlayerCar();

  std::FILE* transcript_;
  Step step_ = Step::StartingServices;
  int framesInRide_ = 0;
  bool loaderFinished_ = false;
  bool puzzleOverlayShown_ = false;
  bool cutsceneVideoShown_ = false;
  engine::Ref<Roadmoor::MenuOverlayBase> shownMenu_;
  int dialogAnswers_ = 0;
  engine::Ref<Tarnwick::Services::SceneManagementService> scenes_;
  engine::Ref<Tarnwick::Persistence::PlayerService> player_;
  engine::Ref<Roadmoor::SoundService> sound_;
  std::shared_ptr<GameConfig> config_;
};

}  // namespace roadmoor::app
