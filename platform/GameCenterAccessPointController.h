#pragma once
// GameCenterAccessPointController: the game-centre access point of a menu: its menu entries,
// and the button that hands input over to the overlay and back. This build's platform has no
// access point: the entries stay hidden whatever the menu asks, and the overlay never
// presents, so nothing starts the close hand-over here.
//   OnEnable / OnDisable  EnableAccessPoint(true) when autoEnable / (false) when autoDisable
//   Init                  links the button: a click starts the open hand-over unless one
//                         runs; selecting and deselecting it focus the access point
//   Update                once initialised: the close hand-over when the overlay was
//                         presenting in the last frame
// Open hand-over: the master action set off and the pause during focus loss on, the entered
// group left; two frames later the overlay opens. Close hand-over: two frames, the master
// set on, two frames, then the focus pause off and the button's group entered again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"

namespace engine {
class Button;
class Node;
}  // namespace engine
namespace Roadmoor {

class InputService;
class SelectableGroupCallback;

class GameCenterAccessPointController : public engine::Component {
 public:
  // This build hides the entries whatever the state; the state asked for is kept.
  void EnableAccessPoint(bool state);
  void Init();

  std::vector<engine::Ref<engine::Node>> gameCenterMenuEntries;
  engine::Ref<engine::Button> accessPointButton;
  bool autoEnable = true;
  bool autoDisable = true;

  engine::Ref<SelectableGroupCallback> groupCallback;
  bool lastIsPresentingGameCenter = false;
  bool isInitialized = false;
  engine::Ref<Roadmoor::InputService> inputService;
  bool _wip_isWaitingForDelay = false;
  bool accessPointEnabled = false;

  static void Describe(engine::TypeBuilder<GameCenterAccessPointController>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnAccessPointButtonClicked();
  void OnAccessPointSelected();
  void OnAccessPointDeselected();
  // Both switch the player's master action set in the device layer, when there is one.
  void EnableMasterActionSet(bool state);
  void EnablePauseDuringFocusLoss(bool state);
  engine::Routine OpenHandOver();
  engine::Routine CloseHandOver();
};

}  // namespace Roadmoor
