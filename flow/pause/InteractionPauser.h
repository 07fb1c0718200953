#pragma once
// InteractionPauser: every pause mutes interactions and hides the crosshair through the ride
// root; resume unmutes and shows it. Mutes nest, so one in force before the pause stays.
#include "framework/updates/IPausable.h"

namespace Roadmoor {

class InteractionPauser : public IPausable {
 public:
  void OnPause() override;
  void OnResume() override;
};

}  // namespace Roadmoor
