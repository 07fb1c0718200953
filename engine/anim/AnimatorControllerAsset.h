#pragma once
// AnimatorControllerAsset: an animator controller written as content, a configuration asset
// of type "engine.AnimatorController" with its parameters and its layers of states and
// transitions. An Animator whose `controller` field names one installs it when it wakes,
// unless code installed another.
#include "engine/anim/AnimatorController.h"
#include "engine/data/ConfigAsset.h"

namespace engine {

class AnimatorControllerAsset : public ConfigAsset, public AnimatorController {};

}  // namespace engine
