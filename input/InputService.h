#pragma once
// InputService: the framework service that owns the input subsystem: its device layer, its
// player-action catalogue and the resolved input platform with what that platform supports.
// Once started it turns the navigation actions into navigation events each frame (frame step
// 4), applies the user interface's one selection request after all updates (frame step 6),
// and follows the device used last as pointer or gamepad navigation, which shows or hides the
// cursor and a selected button.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/NodeTemplate.h"
#include "framework/services/AbstractNeedInitService.h"
#include "input/GameInputMode.h"
#include "input/GameInputPlatform.h"
#include "input/GameInputPlatformSupport.h"
#include "input/InputMiddleware.h"
#include "input/InputSource.h"
#include "presentation/cameras/PlayerCameraConfig.h"
#include "ui/selection/EnterFlags.h"
#include "ui/selection/NavigationRequestHandler.h"

namespace engine {
class Selectable;
}

namespace Roadmoor {

class RoadmoorPlayerActions;
class SelectableGroup;

class InputService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  enum class NavigationType { None = 0, Gamepad = 1, Pointer = 2 };

  [[nodiscard]] std::string Name() const override { return "InputService"; }
  void InitService() override;
  void Close() override;
  engine::Routine InitServiceRoutine() override;

  // The resolved platform and its support.
  [[nodiscard]] Roadmoor::GameInputPlatform GameInputPlatform() const { return _gameInputPlatform; }
  [[nodiscard]] const Roadmoor::GameInputPlatformSupport& GameInputPlatformSupport() const {
    return platformSupport;
  }
  [[nodiscard]] bool PlatformSupportsMouse() const { return platformSupport.PlatformSupportsMouse; }
  [[nodiscard]] bool PlatformRequiresNavigation() const { return platformSupport.PlatformRequiresNavigation; }
  [[nodiscard]] bool PlatformRequiresCombinedCancelPauseButton() const {
    return platformSupport.PlatformRequiresCombinedCancelPauseButton;
  }
  // The device layer's last source; Unknown without a layer.
  [[nodiscard]] InputSource LastInputType() const;
  [[nodiscard]] NavigationType LastNavigationType() const { return lastNavigationType; }
  [[nodiscard]] bool IsInitialized() const { return isInitialized; }
  [[nodiscard]] const std::shared_ptr<Roadmoor::PlayerCameraConfig>& PlayerCameraConfig() const {
    return _playerCameraConfig;
  }

  // The layers the service settled on at start-up; nullptr before (or once destroyed).
  [[nodiscard]] Roadmoor::InputMiddleware* InputMiddleware() const { return inputMiddleware.Get(); }
  [[nodiscard]] RoadmoorPlayerActions* PlayerActions() const;
  void SetInputMiddleware(Roadmoor::InputMiddleware* middleware) { inputMiddleware = middleware; }
  void SetPlayerActions(RoadmoorPlayerActions* playerActions);

  void SetGameInputMode(GameInputMode gameInputMode);
  // A null group leaves the entered one. Pointer and touch players enter without a selected
  // button (PreventSelect is added) unless _forceNavigationFocusInEditor is set.
  void EnterSelectableGroup(SelectableGroup* selectableGroup, EnterFlags extraFlags, int frameDelay);
  // Applied after all updates of the frame frameDelay frames from now, at the earliest.
  void PushNavigationRequest(engine::Selectable* selectable, int frameDelay);
  // Follows each notification of the device layer, also an unchanged source.
  void OnLastInputSourceChanged(InputSource lastInputSource);
  // Pointer shows the cursor when a requester wants it; gamepad hides it and has the entered
  // group select a button.
  void SetLastNavigationType(NavigationType type);
  // Left without behaviour: the start-up goes on with the option set.
  void ForceMiddlewareEventSystemActive() {}

  // Set in the editor.
  std::shared_ptr<engine::NodeTemplate> inputMiddlewareTemplate;
  std::shared_ptr<engine::NodeTemplate> playerActionsTemplate;
  // Replaced by the resolved platform at start-up.
  Roadmoor::GameInputPlatform _gameInputPlatform = Roadmoor::GameInputPlatform::Auto;
  bool forceOnlyOneEventSystem = false;
  bool _forceNavigationFocusInEditor = false;
  std::shared_ptr<Roadmoor::PlayerCameraConfig> _playerCameraConfig;

  Roadmoor::GameInputPlatformSupport platformSupport;
  NavigationRequestHandler navigationRequestHandler;

  engine::Event<> onSwitchedToPointerNavigation{"InputService.onSwitchedToPointerNavigation"};
  engine::Event<> onSwitchedToGamepadNavigation{"InputService.onSwitchedToGamepadNavigation"};
  engine::Event<> onNavigationMovePressed{"InputService.onNavigationMovePressed"};
  engine::Event<> onNavigationMoveReleased{"InputService.onNavigationMoveReleased"};
  engine::Event<> onNavigationSubmitPressed{"InputService.onNavigationSubmitPressed"};
  engine::Event<> onNavigationSubmitReleased{"InputService.onNavigationSubmitReleased"};
  engine::Event<> onNavigationCancelPressed{"InputService.onNavigationCancelPressed"};
  engine::Event<> onNavigationCancelReleased{"InputService.onNavigationCancelReleased"};

  // Set in the first frame any service runs; the start-up sequence waits for it.
  static inline bool isAwoken = false;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void UpdateNavigation();
  // The existing layer of the loaded scenes, else one made from the template, else the dummy.
  template <class Layer, class Dummy>
  Layer* FindOrCreate(const std::shared_ptr<engine::NodeTemplate>& original, const char* kind);

  engine::Ref<Roadmoor::InputMiddleware> inputMiddleware;
  engine::Ref<RoadmoorPlayerActions> playerActions;
  NavigationType lastNavigationType = NavigationType::None;
  bool isInitialized = false;
};

}  // namespace Roadmoor
