/*
 * Holds the registry operations that need the full GameManager and RegisteredInteractable types,
 * and the callback dispatch that registering and deregistering share.
 */
#include "interaction/SceneObjectRegistry.h"

#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

// Already true between GameManager's waking and Init, which lets RegisterAsset queue an object in
// that gap instead of dropping it.
bool SceneObjectRegistry::HasRideRoot() { return IsInstalled() || GameManager::IsInstantiated(); }

void SceneObjectRegistry::Notify(const std::unordered_map<std::type_index, TypeCallback>& callbacks,
                                 const std::type_info& type, engine::Object& asset) {
  auto it = callbacks.find(std::type_index(type));
  // A type without a subscriber, or whose entry holds an empty delegate, is skipped.
  if (it == callbacks.end() || !it->second) return;
  // A copy: the callback may replace its own entry.
  const TypeCallback callback = it->second;
  callback(asset);
}

void SceneObjectRegistry::IntegrityCheckRegistration() {
  AssetRegistrationAccess* registry = integrityCheck_.Get();
  if (!registry) return;
  for (IIntegrityCheckableRegisteredAsset* asset : GetAllObjectsOfType<IIntegrityCheckableRegisteredAsset>())
    asset->RegisterWith(*registry);
}

engine::Ref<RegisteredInteractable> SceneObjectRegistry::FindInteractable(std::string_view name) {
  auto interactable = FindAsset<RegisteredInteractable>(name, false);
  if (!interactable) engine::Log::Error("Interactable " + std::string(name) + " not found!");
  return interactable;
}

}  // namespace Roadmoor
