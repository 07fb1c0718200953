#pragma once
// Resources: assets by path below the content folder's Resources/, with or without their
// ending ("Splash/logo" finds Resources/Splash/logo.png), from the current world's Content.
//   Load<T>(path)                  at once; null when there is no such asset of type T
//   LoadAsync<T>(path, onLoaded)   in frame step 9 of a later frame; onLoaded(asset or null)
//                                  (without a Content: an error, onLoaded(null) at once, no request)
//   Unload(asset)                  forget it; a later Load reads the file again
//   UnloadUnusedAssets()           forget every asset no one else holds
// T is TextAsset, NodeTemplate, a configuration asset type, or Asset (decided by the file).
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/data/AsyncOperation.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Content.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/TextAsset.h"

namespace engine {

class Resources {
 public:
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path, KindOf<T>()));
  }
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path,
                                                    std::function<void(std::shared_ptr<T>)> onLoaded = {}) {
    return LoadAssetAsync(path, KindOf<T>(), [onLoaded = std::move(onLoaded)](std::shared_ptr<Asset> asset) {
      if (onLoaded) onLoaded(std::dynamic_pointer_cast<T>(asset));
    });
  }
  static void Unload(const Asset& asset);
  static void UnloadUnusedAssets();

  static std::shared_ptr<Asset> LoadAsset(std::string_view path, AssetKind kind);
  static std::shared_ptr<ResourceRequest> LoadAssetAsync(std::string_view path, AssetKind kind,
                                                         std::function<void(std::shared_ptr<Asset>)> onLoaded);

  template <class T>
  static constexpr AssetKind KindOf() {
    if constexpr (std::is_base_of_v<TextAsset, T>) return AssetKind::Text;
    else if constexpr (std::is_base_of_v<NodeTemplate, T>) return AssetKind::Template;
    else if constexpr (std::is_base_of_v<ConfigAsset, T>) return AssetKind::Config;
    else return AssetKind::Any;
  }
};

}  // namespace engine
