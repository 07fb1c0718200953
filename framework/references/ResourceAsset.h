#pragma once
// ResourceAsset<T>: an asset named by its path below a resource folder ("Splash/logo.png"),
// loaded only when asked. Load keeps what it loaded in runtimeObj until Unload; LoadAsync
// hands the asset (or null) to its callback on the main thread, in a later frame, and keeps
// nothing. A missing asset gives null either way.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/NodeTemplate.h"
#include "engine/data/Resources.h"

namespace Roadmoor {

template <class T>
class ResourceAsset {
 public:
  static constexpr std::string_view resourceRoot = "Resources/";
  static constexpr int resourceRootOffset = 10;

  [[nodiscard]] bool IsValid() const { return !path.empty(); }
  // The path without its ending: everything before the last "." wherever it stands.
  [[nodiscard]] std::string GetPath() const {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
  }

  std::shared_ptr<T> Load() {
    runtimeObj = engine::Resources::Load<T>(GetPath());
    return runtimeObj;
  }
  void LoadAsync(std::function<void(std::shared_ptr<T>)> onLoaded) {
    engine::Resources::LoadAsync<T>(GetPath(), std::move(onLoaded));
  }
  // Forgets the loaded asset first, then lets the engine release it.
  void Unload() {
    if (!runtimeObj) return;
    const std::shared_ptr<T> loaded = std::move(runtimeObj);
    runtimeObj.reset();
    engine::Resources::Unload(*loaded);
  }

  std::shared_ptr<T> obj;  // as picked in the editor; not read while the game runs
  std::string path;
  std::string guid;  // the editor's identifier; not read while the game runs
  std::shared_ptr<T> runtimeObj;
};

// A node template by resource path.
using TemplateResource = ResourceAsset<engine::NodeTemplate>;

}  // namespace Roadmoor
