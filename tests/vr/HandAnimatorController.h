#pragma once
// The animator controller a hand's animation drives: the "Flex" and "Pinch" parameters and
// the base, point and thumb layers, each with one idle state. Tests and benches share it.
#include <memory>

#include "engine/anim/Animator.h"

namespace Roadmoor::testing {

inline std::shared_ptr<engine::AnimatorController> MakeHandAnimatorController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Flex"}, {"Pinch"}};
  for (const char* name : {"Base Layer", "Point Layer", "Thumb Layer"}) {
    engine::AnimatorControllerLayer layer;
    layer.name = name;
    layer.states = {{"Idle", 1.0f, true, 1.0f, {}}};
    controller->layers.push_back(layer);
  }
  return controller;
}

}  // namespace Roadmoor::testing
