#pragma once
// RegisterScope: when a registered object enters and leaves the scene-object registry.
namespace Roadmoor {

enum class RegisterScope {
  CREATION_DESTROY = 0,  // registers in Awake, deregisters in OnDestroy
  START_DESTROY = 1,     // registers in Start (its first frame), deregisters in OnDestroy
  ENABLE_DISABLE = 2,    // registers in every OnEnable, deregisters in every OnDisable
};

}  // namespace Roadmoor
