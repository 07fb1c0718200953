#pragma once
// CrossSceneEventListener: listens to its cross-scene events from Awake to OnDestroy and
// raises its own event for each, while it is active and enabled.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/references/CrossSceneEvent.h"

namespace Cindervale::Utility {

class CrossSceneEventListener : public engine::Component {
 public:
  virtual void OnEvent();

  std::vector<std::shared_ptr<CrossSceneEvent>> _events;
  engine::Event<> _onEvent{"CrossSceneEventListener"};

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Cindervale::Utility
