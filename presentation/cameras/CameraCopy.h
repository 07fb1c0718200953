#pragma once
// CameraCopy: keeps its own camera in step with a reference camera. What the ride's scenery
// sets of it: the reference; the copying comes with the camera work.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/references/HierarchyReferenceBase.h"

namespace Roadmoor {

class CameraCopy : public engine::Component {
 public:
  engine::Ref<engine::Camera> reference;
};

class CameraCopyHierarchyReference : public Cindervale::Utility::HierarchyReferenceBase<CameraCopy> {};

}  // namespace Roadmoor
