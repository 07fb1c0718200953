#pragma once
// Asset: something loaded from the content folder by path (a configuration asset, a text
// asset, a node template). Assets are shared: whoever holds the std::shared_ptr keeps it,
// and Resources keeps one per path until it is unloaded.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
 public:
  // The path below the content root, with its file ending ("Config/Game.json").
  [[nodiscard]] const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 protected:
  void DestroyNow() override { MarkDestroyed(); }

 private:
  std::string path_;
};

}  // namespace engine
