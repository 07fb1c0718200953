#pragma once
// RoadmoorPlayerActions_Engine: the catalogue over the engine's input-action system. Every
// action is looked up by its field name in the "Master ActionSet" map of engineActionAsset,
// whose bindings are authored in the asset; per platform only the binding groups of the
// supported device kinds stay (supportedSchemes). It must be paired with
// InputMiddleware_Engine, which FinalizeBindings hands the master set, the two XR-hand sets
// and the device-change set, enables the noisy set in (unregistered, so its actions never
// set the last input source) and asks to mask the registered maps.
// An action the asset lacks is logged and stands in as an inert action: disabled, never
// pressed, without bindings, zero.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/actions/InputActionAsset.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/engine/InputMiddleware_Engine.h"
#include "input/engine/PlayerActionOneAxis_Engine.h"
#include "input/engine/PlayerActionSet_Engine.h"
#include "input/engine/PlayerActionTwoAxis_Engine.h"
#include "input/engine/PlayerAction_Engine.h"

namespace Roadmoor {

class RoadmoorPlayerActions_Engine : public RoadmoorPlayerActions {
 public:
  // --- set in the editor ---
  std::shared_ptr<engine::actions::InputActionAsset> engineActionAsset;
  std::string mouseBindingsScheme = "Mouse";
  std::string keyboardBindingsScheme = "Keyboard";
  std::string gamepadBindingsScheme = "Gamepad";
  std::string touchBindingsScheme = "Touch";
  std::string siriRemoteBindingsScheme = "SiriRemote";
  std::string xrControllerBindingsScheme = "XRController";

  // The binding groups of the supported device kinds, in the order the bindings were added.
  std::vector<std::string> supportedSchemes;
  std::shared_ptr<PlayerActionSet_Engine> deviceChangeActionSet, noisyActionSet, xrLeftHandActionSet,
      xrRightHandActionSet;

  // The service's layer as the engine layer; none otherwise.
  [[nodiscard]] InputMiddleware_Engine* engineInputMiddleware() const;

  // Wraps the asset's five maps (a missing one as a set without a map), then the base Init,
  // which starts the master set only.
  void Init(InputService& service) override;

  // The named action of the set's map, wrapped; inert (and logged) when the set, its map or
  // the action is missing. A set of another back-end counts as none.
  [[nodiscard]] std::shared_ptr<PlayerAction_Engine> FindAction(IPlayerActionSet* actionSet,
                                                                std::string_view actionName) const;
  [[nodiscard]] std::shared_ptr<PlayerActionOneAxis_Engine> FindActionOneAxis(
      IPlayerActionSet* actionSet, std::string_view actionName) const;
  [[nodiscard]] std::shared_ptr<PlayerActionTwoAxis_Engine> FindActionTwoAxis(
      IPlayerActionSet* actionSet, std::string_view actionName) const;
  // The look-up itself: logs "[Input] Unable to find action '...' in map '...' of asset '...'"
  // and answers none when the set, its map or the action is missing.
  [[nodiscard]] std::shared_ptr<engine::actions::InputAction> InternalFindAction(
      IPlayerActionSet* actionSet, std::string_view actionName) const;
  // The asset's named map in a new set; none while engineActionAsset is not set.
  [[nodiscard]] std::shared_ptr<PlayerActionSet_Engine> FindMap(
      const std::shared_ptr<engine::actions::InputActionAsset>& actionAsset, std::string_view mapName) const;

  // Every action of the set's map on, then registered with the layer.
  void AddNonSensorSet(const std::shared_ptr<PlayerActionSet_Engine>& set);
  // Every action of the set's map on, then enabled in the layer without registering it.
  void AddSensorSet(const std::shared_ptr<PlayerActionSet_Engine>& set);

 protected:
  void CreateActions() override;
  void AddSkipBindings() override {}
  void AddMouseBindings() override { supportedSchemes.push_back(mouseBindingsScheme); }
  void AddKeyboardBindings() override { supportedSchemes.push_back(keyboardBindingsScheme); }
  void AddGamepadBindings() override { supportedSchemes.push_back(gamepadBindingsScheme); }
  void AddTouchBindings() override { supportedSchemes.push_back(touchBindingsScheme); }
  void AddSiriRemoteBindings() override { supportedSchemes.push_back(siriRemoteBindingsScheme); }
  void AddXRControllerBindings() override { supportedSchemes.push_back(xrControllerBindingsScheme); }
  void FinalizeBindings() override;
};

}  // namespace Roadmoor
