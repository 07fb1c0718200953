#pragma once
// AnimatorOverrideControllerAsset: an override controller written as content, a configuration
// asset of type "engine.AnimatorOverrideController": the `controller` it overrides and the
// clips of its `overrides`, each filling the slot of that clip name. Slots it leaves empty
// can still be filled in code. A slot its controller has no clip of, or no controller, is
// one error when it loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/data/ConfigAsset.h"

namespace engine {

class AnimatorOverrideControllerAsset : public ConfigAsset, public AnimatorOverrideController {
 public:
  struct Override {
    std::string slot;
    AnimationClipPtr clip;
  };

  AnimatorOverrideControllerAsset() : AnimatorOverrideController(nullptr) {}

  std::shared_ptr<AnimatorControllerAsset> controller;
  std::vector<Override> overrides;

 protected:
  void Awake() override;
};

}  // namespace engine
