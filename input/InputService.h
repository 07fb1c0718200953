#pragma once
// InputService: the framework service that owns the input subsystem: its device layer, its
// player-action catalogue and the resolved input platform with what that platform supports.
#include <string>

#include "engine/core/Ref.h"
#include "framework/services/AbstractNeedInitService.h"
#include "input/GameInputPlatform.h"
#include "input/GameInputPlatformSupport.h"
#include "input/InputMiddleware.h"

namespace Roadmoor {

class RoadmoorPlayerActions;

class InputService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "InputService"; }
  void InitService() override {}
  void Close() override {}

  // The resolved platform and its support.
  [[nodiscard]] Roadmoor::GameInputPlatform GameInputPlatform() const { return _gameInputPlatform; }
  [[nodiscard]] const Roadmoor::GameInputPlatformSupport& GameInputPlatformSupport() const {
    return platformSupport;
  }
  // The layers the service settled on at start-up; nullptr before (or once destroyed).
  [[nodiscard]] Roadmoor::InputMiddleware* InputMiddleware() const { return inputMiddleware.Get(); }
  [[nodiscard]] RoadmoorPlayerActions* PlayerActions() const;
  void SetInputMiddleware(Roadmoor::InputMiddleware* middleware) { inputMiddleware = middleware; }
  void SetPlayerActions(RoadmoorPlayerActions* playerActions);

  // Set in the editor; replaced by the resolved platform at start-up.
  Roadmoor::GameInputPlatform _gameInputPlatform = Roadmoor::GameInputPlatform::Auto;
  Roadmoor::GameInputPlatformSupport platformSupport;

 private:
  engine::Ref<Roadmoor::InputMiddleware> inputMiddleware;
  engine::Ref<RoadmoorPlayerActions> playerActions;
};

}  // namespace Roadmoor
