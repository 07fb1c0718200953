/*
 * Forwards each asset request to the Content that is current at the time of the call and keeps no
 * state of its own.
 */
#include "engine/data/Resources.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, AssetKind kind) {
  Content* content = Content::TryCurrent();
  return content ? content->LoadResource(path, kind) : nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAssetAsync(std::string_view path, AssetKind kind,
                                                           std::function<void(std::shared_ptr<Asset>)> onLoaded) {
  // Only this branch moves from onLoaded, so the failure path below can still call it.
  if (Content* content = Content::TryCurrent()) return content->LoadResourceAsync(path, kind, std::move(onLoaded));
  Log::Error("No content folder for this world: make an engine::Content to load scenes and assets");
  if (onLoaded) onLoaded(nullptr);
  return nullptr;
}

void Resources::Unload(const Asset& asset) {
  if (Content* content = Content::TryCurrent()) content->Unload(asset);
}

void Resources::UnloadUnusedAssets() {
  if (Content* content = Content::TryCurrent()) content->UnloadUnusedAssets();
}

}  // namespace engine
