#include "input/engine/InputMiddleware_Engine.h"

#include "input/NotSupportedException.h"
#include "input/engine/PlayerActionTwoAxis_Engine.h"
#include "input/engine/PlayerAction_Engine.h"

namespace Roadmoor {

InputMiddleware_Engine::DeviceMetaData InputMiddleware_Engine::GetDeviceMetaData(
    const engine::InputDevice* device) const {
  const auto it = deviceMetaData.find(device);
  return device && it != deviceMetaData.end() ? it->second : DeviceMetaData{};
}

void InputMiddleware_Engine::SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> moveAction,
                                                  std::shared_ptr<IPlayerAction> submitAction,
                                                  std::shared_ptr<IPlayerAction> cancelAction) {
  if (!dynamic_cast<PlayerActionTwoAxis_Engine*>(moveAction.get()) ||
      !dynamic_cast<PlayerAction_Engine*>(submitAction.get()) ||
      !dynamic_cast<PlayerAction_Engine*>(cancelAction.get()))
    throw NotSupportedException(
        "InputMiddleware_Engine.SetNavigationActions: not actions of the engine back-end");
}

}  // namespace Roadmoor
