#pragma once
// UIInteractableController: the ride's interactable markers and the look-and-release click.
//   OnEnable        services looked up, the selection state made; DelayedInit waits for the
//                   scene service's onFinished
//   DelayedInit     once the ride's scene set has loaded (or at UIManager::Init when no scene
//                   set is loading): the old markers destroyed, one record and marker
//                   "Marker_<name>" per registered interactable, in registration order, then
//                   the registry's callbacks for RegisteredInteractable installed so later
//                   registrations get theirs and deregistrations drop theirs
//   Update          with a main camera, an idle scene service and records: the closest record,
//                   the press, the blink, the markers, the selection (frozen while the
//                   interaction action is held) and, unpaused, the click on release
// The click lands only when the press found a locked selection, the release is allowed by
// the interface root's interaction gate, the same object is still closest (none and none
// count as the same) and the selection is still locked on it.
// Without a marker template (the headset's, in VR) one error is logged and records get no
// marker, but stay selectable and clickable. Main thread only.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/NodeTemplate.h"
#include "ui/InteractableControllerUtil.h"
#include "ui/UIInteractable.h"
#include "ui/UIInteractableListUtils.h"
#include "ui/hud/UIInteractableMarkerConfig.h"

namespace Tarnwick::Services {
class SceneManagementService;
}
namespace Roadmoor {
class InputService;
}

namespace Roadmoor::UI {

class UIInteractableController : public engine::Component {
 public:
  // Set in the editor.
  std::shared_ptr<engine::NodeTemplate> markerTemplate;    // a UIInteractableMarkerController
  std::shared_ptr<engine::NodeTemplate> XRmarkerTemplate;  // an OXR_InteractableCanvas
  UIInteractableMarkerConfig markerConfig;

  // From UIManager::Init: builds the markers now when no scene service is loading a set
  // that would say the ride has loaded.
  void Init();
  void DelayedInit();
  // Rebuilds the object's marker with its current settings, last in the list; a selection
  // on it is dropped.
  void UpdateInteractable(RegisteredInteractable& interactable);
  // The first record of the object, or null.
  [[nodiscard]] UIInteractable* GetUIInteractableForInteractable(const RegisteredInteractable& interactable) const;
  // Also without a record: the line is logged and the object keeps the name for its next marker.
  void OverrideInteractableMarkerName(RegisteredInteractable& currentSign, std::string_view overrideName);

  [[nodiscard]] const std::shared_ptr<UIInteractable>& LastPressedInteractable() const { return lastPressed_; }
  void SetLastPressedInteractable(std::shared_ptr<UIInteractable> record) { lastPressed_ = std::move(record); }
  [[nodiscard]] const UIInteractableList& uiInteractables() const { return uiInteractables_; }
  [[nodiscard]] const std::shared_ptr<UIInteractable>& closestTuple() const { return closestTuple_; }
  [[nodiscard]] InteractableControllerUtil* controllerUtil() const { return controllerUtil_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  std::shared_ptr<UIInteractable> Create(RegisteredInteractable& interactable);
  void OnInteractableRegistered(engine::Object& asset);
  void OnInteractableDeregistered(engine::Object& asset);

  UIInteractableList uiInteractables_;
  std::shared_ptr<UIInteractable> closestTuple_;
  std::unique_ptr<InteractableControllerUtil> controllerUtil_;
  engine::Ref<Tarnwick::Services::SceneManagementService> sceneManagementService;
  engine::Ref<InputService> inputService;
  std::shared_ptr<UIInteractable> lastPressed_;
  bool initialized_ = false;
  bool missingTemplateLogged_ = false;
};

}  // namespace Roadmoor::UI
