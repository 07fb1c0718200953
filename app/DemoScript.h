#pragma once
// DemoScript: the headless front end's scripted play of the demo content, standing in for the
// boot sequence and the player. It starts the services a ride reaches (the audio service over
// frames, with its bank "Master" and its emitters, then following the scene sets; the save
// game; the input service through a start-up queue), reads the save game and continues into
// the rides of Config/GameConfig.json (the first behind its loading screen), sends the ride's
// narrative hub a few cues (the driver's "Driver.TooWarm" opens the window through an
// interaction invoker; the graph waits for the end of its clip), has the driver ease the car
// down and slow it to a stop at a marker, switches the ride from its first environment to
// "Dusk", lets the graph end the ride (saved at its checkpoint on the way), and quits once the
// main menu has loaded. Each step is written to the transcript (standard output).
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
class SoundService;
}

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
  enum class Step { StartingServices, LoadingRide, InRide, LeavingRide, Done };
  void Note(const std::string& line);
  void OnLoaderFinished();
  void StartInputService(engine::Node& services);
  void LoadFirstRide();
  void DriveRide();
  // Speed changes the driver makes; the transcript notes each and its end.
  void DriveCar();
  void OnFrontMarkerReached(Roadmoor::Car::RegisteredSplineMarker& marker);
  void OnSpeedChangeEnded();
  // Each environment switch the narrative hears, with the fog and music it brought.
  void OnEnvironmentChanged(const std::string& event);
  static Roadmoor::Car::RegisteredCarController* PlayerCar();

  std::FILE* transcript_;
  Step step_ = Step::StartingServices;
  bool soundStarted_ = false;
  int framesInRide_ = 0;
  bool loaderFinished_ = false;
  engine::Ref<Tarnwick::Services::SceneManagementService> scenes_;
  engine::Ref<Roadmoor::SoundService> sound_;
  engine::Ref<Tarnwick::Persistence::PlayerService> player_;
  std::shared_ptr<GameConfig> config_;
};

}  // namespace roadmoor::app
