#pragma once
// OXR_SceneSetup_Boot: the start-up scene's setup. In the flat game the start-up scene's
// current event system goes off with its node (the flat game brings its own).
#include "framework/references/HierarchyReferenceBase.h"
#include "input/InputService.h"
#include "vr/OXR_SceneSetup.h"

namespace Roadmoor {

class OXR_SceneSetup_Boot : public VR::OXR_SceneSetup {
 public:
  Cindervale::Utility::HierarchyReferenceBase<InputService> inputService;

  void FindReferences() override;
};

}  // namespace Roadmoor
