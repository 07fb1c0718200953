#pragma once
// OXR_InputQuery: turns an input action's performed and canceled phases into editor events,
// with a log line for each. It listens from its creation for as long as it lives.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/Reflection.h"
#include "engine/input/actions/InputAction.h"
#include "engine/input/actions/InputActionReference.h"

namespace Roadmoor::VR {

class OXR_InputQuery : public engine::Component {
 public:
  // Set in the editor.
  std::shared_ptr<engine::actions::InputActionReference> actionReference;
  engine::BoundEvent<> onActionPerformed;
  engine::BoundEvent<> onActionCanceled;

  void OnActionPerformed(const engine::actions::InputAction::CallbackContext& context);
  void OnActionCanceled(const engine::actions::InputAction::CallbackContext& context);

  static void Describe(engine::TypeBuilder<OXR_InputQuery>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::actions::InputAction> subscribed_;
};

// InputQueryConfig: a record naming an action whose performed phase calls back whoever
// registered (nothing in the game registers yet). A record leaving its owner leaves the
// action with it; a copy names the same action but is not registered.
class InputQueryConfig {
 public:
  std::shared_ptr<engine::actions::InputActionReference> actionReference;
  std::function<void()> registeredCallback;

  InputQueryConfig() = default;
  InputQueryConfig(const InputQueryConfig& other) : actionReference(other.actionReference) {}
  InputQueryConfig& operator=(const InputQueryConfig& other);
  ~InputQueryConfig() { Unsubscribe(); }

  // Stores the callback and listens to the action's performed phase (once, however often
  // it is called).
  void Register(std::function<void()> callback);
  void OnActionPerformed(const engine::actions::InputAction::CallbackContext& context);

 private:
  void Unsubscribe();

  std::shared_ptr<engine::actions::InputAction> subscribed_;
};

}  // namespace Roadmoor::VR
