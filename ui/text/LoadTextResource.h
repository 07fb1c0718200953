#pragma once
// LoadTextResource: at its first start, a label shows a text asset's whole text.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/data/TextAsset.h"
#include "engine/ui/Text.h"

namespace Roadmoor {

class LoadTextResource : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  std::shared_ptr<engine::TextAsset> textAsset;

  static void Describe(engine::TypeBuilder<LoadTextResource>& t) {
    t.Field("text", &LoadTextResource::text).Field("textAsset", &LoadTextResource::textAsset);
  }

 protected:
  void Start() override;
};

}  // namespace Roadmoor
