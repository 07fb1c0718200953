#pragma once
// GameCenterAccessPointController: the game-centre access point of a menu. This build has no
// game centre: the controller only keeps what the menu asked of it.
#include "engine/core/Component.h"

namespace Roadmoor {

class GameCenterAccessPointController : public engine::Component {
 public:
  bool accessPointEnabled = false;
  // This build hides the entries whatever the state; the state is kept.
  void EnableAccessPoint(bool state) { accessPointEnabled = state; }
  bool autoToggling = false;
};

}  // namespace Roadmoor
