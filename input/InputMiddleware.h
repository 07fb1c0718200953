#pragma once
// InputMiddleware: the device layer beneath the player actions, one scene component of one
// of three back-ends. Each back-end accepts only its own sets and actions and refuses others
// with NotSupportedException.
#include <memory>

#include "engine/core/Component.h"
#include "input/IPlayerAction.h"
#include "input/IPlayerActionTwoAxis.h"

namespace Roadmoor {

class InputMiddleware : public engine::Component {
 public:
  // The catalogue's navigation actions, handed over once its bindings are set up.
  virtual void SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> moveAction,
                                    std::shared_ptr<IPlayerAction> submitAction,
                                    std::shared_ptr<IPlayerAction> cancelAction) = 0;
};

}  // namespace Roadmoor
