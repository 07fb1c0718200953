#pragma once
// SplashTemplateElement: one node template a splash screen puts under a parent while shown.
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/NodeTemplate.h"
#include "framework/references/ResourceAsset.h"

namespace Roadmoor {

struct SplashTemplateElement {
  TemplateResource templateResource;
  engine::Ref<engine::Node> parentTarget;
  std::shared_ptr<engine::NodeTemplate> loadedTemplate;  // runtime
  engine::Ref<engine::Node> instantiatedTemplate;        // runtime
};

}  // namespace Roadmoor
