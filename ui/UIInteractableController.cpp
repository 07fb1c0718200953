#include "ui/UIInteractableController.h"

#include <algorithm>
#include <typeindex>

#include "interaction/RegisteredInteractable.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor::UI {
namespace {
const std::type_index INTERACTABLE = typeid(RegisteredInteractable);
}

UIInteractable::UIInteractable(RegisteredInteractable& owner) : interactable(&owner) {}

void UIInteractableController::Init() {
  SceneObjectRegistry::onRegisteredAssetOfType[INTERACTABLE] = {this,
                                                                &UIInteractableController::OnRegistered};
  SceneObjectRegistry::onDeregisteredAssetOfType[INTERACTABLE] = {this,
                                                                  &UIInteractableController::OnDeregistered};
  records_.clear();
  for (const auto& interactable : *SceneObjectRegistry::GetEnumerableAssets<RegisteredInteractable>())
    if (interactable) records_.push_back(std::make_unique<UIInteractable>(*interactable.Get()));
}

void UIInteractableController::OnDestroy() {
  const SceneObjectRegistry::TypeCallback registered{this, &UIInteractableController::OnRegistered};
  const SceneObjectRegistry::TypeCallback deregistered{this, &UIInteractableController::OnDeregistered};
  if (SceneObjectRegistry::onRegisteredAssetOfType[INTERACTABLE] == registered)
    SceneObjectRegistry::onRegisteredAssetOfType.erase(INTERACTABLE);
  if (SceneObjectRegistry::onDeregisteredAssetOfType[INTERACTABLE] == deregistered)
    SceneObjectRegistry::onDeregisteredAssetOfType.erase(INTERACTABLE);
}

UIInteractable* UIInteractableController::GetUIInteractableForInteractable(
    const RegisteredInteractable& interactable) const {
  const auto it =
      std::ranges::find_if(records_, [&](const auto& r) { return r->interactable.Get() == &interactable; });
  return it == records_.end() ? nullptr : it->get();
}

void UIInteractableController::OnRegistered(engine::Object& asset) {
  records_.push_back(std::make_unique<UIInteractable>(static_cast<RegisteredInteractable&>(asset)));
}

void UIInteractableController::OnDeregistered(engine::Object& asset) {
  const auto it = std::ranges::find_if(
      records_, [&](const auto& r) { return static_cast<engine::Object*>(r->interactable.Get()) == &asset; });
  if (it != records_.end()) records_.erase(it);
  // An object deregistering as it is destroyed already reads as absent.
  std::erase_if(records_, [](const auto& r) { return !r->interactable; });
}

}  // namespace Roadmoor::UI
