#pragma once
// NodeTemplate: a node hierarchy kept as data, to be copied into a scene with
// SceneManager::Instantiate. Its file has the form of a scene file whose first root node is
// the template's root (see docs/content-format.md).
#include "engine/data/Asset.h"
#include "engine/data/ReadContext.h"

namespace engine {

class NodeTemplate : public Asset {
 public:
  static constexpr AssetKind KIND = AssetKind::Template;
  explicit NodeTemplate(Json file) : file_(std::move(file)) {}
  [[nodiscard]] const Json& file() const { return file_; }

 private:
  Json file_;
};

}  // namespace engine
