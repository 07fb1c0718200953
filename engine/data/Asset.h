#pragma once
// Asset: something loaded from the content folder by path (a configuration asset, a text
// asset, a node template). Assets are shared: whoever holds the std::shared_ptr keeps it,
// and Resources keeps one per path until it is unloaded.
#include <string>

#include "engine/core/Object.h"

namespace engine {

// How a file is taken: Any decides by its content (a JSON file naming a "type" is a
// configuration asset, one with "nodes" a template, anything else a text asset).
enum class AssetKind { Any, Text, Config, Template };

class Asset : public Object {
 public:
  // How a reference to this type takes its file; each kind of asset names its own.
  static constexpr AssetKind KIND = AssetKind::Any;

  // The path below the content root, with its file ending ("Config/Game.json").
  [[nodiscard]] const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 protected:
  void DestroyNow() override { MarkDestroyed(); }

 private:
  std::string path_;
};

}  // namespace engine
