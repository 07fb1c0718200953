/*
 * Declares a component whose two action callbacks write one flag and whose Update reads it, so the
 * input side never touches the node itself.
 */
#pragma once
// OXR_Controller: shows a controller hint while its action is held, and hides it
// disableAfterSeconds after the last release.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/input/actions/InputAction.h"
#include "engine/input/actions/InputActionReference.h"

namespace Roadmoor::VR {

class OXR_Controller : public engine::Component {
 public:
  std::shared_ptr<engine::actions::InputActionReference> controllerAction;
  engine::Ref<engine::Node> sceneNodeToDisable;
  float disableAfterSeconds = 10.0f;
  bool isPerforming = false;
  // Seconds added up by Update since it last saw the action held.
  float nonPerformingTimer = 0.0f;

  static void Describe(engine::TypeBuilder<OXR_Controller>& t) {
    // Only the settings are described; isPerforming and nonPerformingTimer are run-time state.
    t.Field("controllerAction", &OXR_Controller::controllerAction)
        .Field("sceneNodeToDisable", &OXR_Controller::sceneNodeToDisable)
        .Field("disableAfterSeconds", &OXR_Controller::disableAfterSeconds, 10.0f);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Context = engine::actions::InputAction::CallbackContext;
  void OnPerformed(const Context&) { isPerforming = true; }
  void OnCanceled(const Context&) { isPerforming = false; }

  // The action Awake subscribed to, null without a reference. Keeping it lets OnDestroy remove the
  // handlers from that same action.
  std::shared_ptr<engine::actions::InputAction> action_;
};

}  // namespace Roadmoor::VR
