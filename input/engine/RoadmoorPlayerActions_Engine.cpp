/*
 * Builds the action catalogue from an engine action asset and hands its maps to the device layer.
 * Init wraps the maps, CreateActions fills the catalogue's fields from the master map, and
 * FinalizeBindings registers the sets and masks their bindings. Missing assets, maps and actions
 * become empty wrappers rather than null pointers, so the later steps run the same way.
 */
#include "input/engine/RoadmoorPlayerActions_Engine.h"

#include "framework/logging/Dbg.h"

namespace Roadmoor {

// The cast gives null both for no layer and for one of another family, so callers test for both at
// once.
InputMiddleware_Engine* RoadmoorPlayerActions_Engine::engineInputMiddleware() const {
  return dynamic_cast<InputMiddleware_Engine*>(inputMiddleware());
}

void RoadmoorPlayerActions_Engine::Init(InputService& service) {
  const auto wrap = [&](std::string_view name) {
    return std::make_shared<PlayerActionSet_Engine>(engineActionAsset ? engineActionAsset->FindActionMap(name)
                                                                      : nullptr);
  };
  masterActionSet = wrap("Master ActionSet");
  deviceChangeActionSet = wrap("DeviceChange ActionSet");
  noisyActionSet = wrap("Noisy ActionSet");
  xrLeftHandActionSet = wrap("XR LeftHand");
  xrRightHandActionSet = wrap("XR RightHand");
  // Comes after the wrapping because the base starts masterActionSet, which must exist by then.
  RoadmoorPlayerActions::Init(service);
}

std::shared_ptr<engine::actions::InputAction> RoadmoorPlayerActions_Engine::InternalFindAction(
    IPlayerActionSet* actionSet, std::string_view actionName) const {
  const auto* set = dynamic_cast<PlayerActionSet_Engine*>(actionSet);
  // A null at any stage carries on to the next, so a missing set, map or action all end in the one
  // error below.
  const auto* map = set ? set->wrappedActionMap.get() : nullptr;
  auto action = map ? map->FindAction(actionName) : nullptr;
  if (!action) {
    // The map's own asset is named first, as a set from FindMap may wrap a map of an asset other
    // than engineActionAsset.
    const engine::actions::InputActionAsset* asset =
        map && map->asset() ? map->asset() : engineActionAsset.get();
    Tarnwick::Dbg::LogError("[Input] Unable to find action '" + std::string(actionName) + "' in map '" +
                            (map ? map->name() : std::string()) + "' of asset '" +
                            (asset ? asset->name() : std::string()) + "'");
  }
  return action;
}

std::shared_ptr<PlayerAction_Engine> RoadmoorPlayerActions_Engine::FindAction(
    IPlayerActionSet* actionSet, std::string_view actionName) const {
  return std::make_shared<PlayerAction_Engine>(InternalFindAction(actionSet, actionName));
}

std::shared_ptr<PlayerActionOneAxis_Engine> RoadmoorPlayerActions_Engine::FindActionOneAxis(
    IPlayerActionSet* actionSet, std::string_view actionName) const {
  return std::make_shared<PlayerActionOneAxis_Engine>(InternalFindAction(actionSet, actionName));
}

std::shared_ptr<PlayerActionTwoAxis_Engine> RoadmoorPlayerActions_Engine::FindActionTwoAxis(
    IPlayerActionSet* actionSet, std::string_view actionName) const {
  return std::make_shared<PlayerActionTwoAxis_Engine>(InternalFindAction(actionSet, actionName));
}

std::shared_ptr<PlayerActionSet_Engine> RoadmoorPlayerActions_Engine::FindMap(
    const std::shared_ptr<engine::actions::InputActionAsset>& actionAsset, std::string_view mapName) const {
  if (!engineActionAsset) return nullptr;
  // The new set is not started here; it records no device until its Init is called.
  return std::make_shared<PlayerActionSet_Engine>(actionAsset ? actionAsset->FindActionMap(mapName)
                                                              : nullptr);
}

void RoadmoorPlayerActions_Engine::CreateActions() {
  // The field name is also the look-up key, so renaming an action in the asset without its table
  // entry leaves that field with an inert action.
  for (const auto& e : ButtonActionTable()) this->*e.field = FindAction(masterActionSet.get(), e.fieldName);
  for (const auto& e : TwoAxisActionTable())
    this->*e.field = FindActionTwoAxis(masterActionSet.get(), e.fieldName);
}

void RoadmoorPlayerActions_Engine::AddNonSensorSet(const std::shared_ptr<PlayerActionSet_Engine>& set) {
  if (!set) return;
  set->EnableAllPlayerActions(true);
  if (InputMiddleware_Engine* layer = engineInputMiddleware()) layer->AddPlayerActionSet(set);
}

void RoadmoorPlayerActions_Engine::AddSensorSet(const std::shared_ptr<PlayerActionSet_Engine>& set) {
  if (!set) return;
  set->EnableAllPlayerActions(true);
  // Without an engine layer the set's actions are still on, as they were enabled above.
  if (InputMiddleware_Engine* layer = engineInputMiddleware()) layer->EnablePlayerActionSet(set, true);
}

void RoadmoorPlayerActions_Engine::FinalizeBindings() {
  InputMiddleware_Engine* layer = engineInputMiddleware();
  if (!layer) {
    // Paired with another family's layer: there is nothing of ours to register the maps with.
    Tarnwick::Dbg::LogError("[Input] RoadmoorPlayerActions_Engine needs InputMiddleware_Engine, found " +
                            (inputMiddleware() ? inputMiddleware()->BackEndName() : std::string("none")));
    return;
  }
  // Unlike the sets below, the master set is registered without first switching on its single
  // actions here.
  layer->AddPlayerActionSet(masterActionSet);
  AddNonSensorSet(xrLeftHandActionSet);
  AddNonSensorSet(xrRightHandActionSet);
  AddNonSensorSet(deviceChangeActionSet);
  AddSensorSet(noisyActionSet);
  // Must come last, because the mask reaches only sets already registered. With the default names
  // and only mouse and keyboard added, the list is "Mouse", "Keyboard", and gamepad-only bindings
  // drop out of the registered maps. The noisy set is not registered here, so it is not masked.
  layer->ApplySupportedSchemes(supportedSchemes);
}

}  // namespace Roadmoor
