#pragma once
// AnimatorControllerAsset: an animator controller written as content, a configuration asset
// of type "engine.AnimatorController" with its parameters and its layers of states and
// transitions. An Animator whose `controller` field names one installs it when it wakes,
// unless code installed another. A state's behaviours are registered types made as a
// StateMachineBehaviour: {"type": "Roadmoor.StateEnterCallback", "fields": {...}}.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/PolymorphicCodec.h"

namespace engine {

class AnimatorControllerAsset : public ConfigAsset, public AnimatorController {};

template <>
struct FieldCodec<std::shared_ptr<const StateMachineBehaviour>> : PolymorphicCodec<const StateMachineBehaviour> {};

}  // namespace engine
